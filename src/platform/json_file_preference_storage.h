#pragma once

#include <memory>

#include <QString>

#include "records/json.h"
#include "records/preference_storage.h"

namespace keystrel::platform {

// The preference storage as one JSON object of texts in a file, rewritten whole and
// atomically on every change. A missing file reads as empty. A file that cannot be read or
// is not such an object is unreadable: before anything is written over it, its bytes are
// kept beside it, and if that fails nothing is written. A write that fails leaves the change
// in memory only.
class JsonFilePreferenceStorage final : public records::PreferenceStorage {
 public:
  explicit JsonFilePreferenceStorage(QString path);
  ~JsonFilePreferenceStorage() override;

  bool isReadable() const override { return m_readable; }
  std::optional<QString> value(const QString& key) const override;
  bool setValue(const QString& key, const QString& text) override;
  bool removeValue(const QString& key) override;

  static QString filePath(const QString& folder);
  // Where the bytes of an unreadable file are kept: the first free of
  // "keystrel-preferences.damaged.json", "keystrel-preferences.damaged-2.json" …
  static QString damagedCopyPath(const QString& path);

 private:
  bool save();
  bool keepDamagedFile();

  QString m_path;
  // The whole object as read, so entries that are not texts are written back untouched.
  std::unique_ptr<records::Json> m_object;
  bool m_readable = true;
  bool m_damagedKept = false;
};

}  // namespace keystrel::platform
