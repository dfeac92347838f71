#pragma once

#include <QMap>
#include <QString>

#include "records/preference_storage.h"

namespace keystrel::platform {

// The preference storage as one JSON object of texts in a file, rewritten whole and
// atomically on every change. A missing or broken file reads as empty; a write that fails
// leaves the change in memory only.
class JsonFilePreferenceStorage final : public records::PreferenceStorage {
 public:
  explicit JsonFilePreferenceStorage(QString path);

  bool isReadable() const override { return m_readable; }
  std::optional<QString> value(const QString& key) const override;
  bool setValue(const QString& key, const QString& text) override;
  bool removeValue(const QString& key) override;

  static QString filePath(const QString& folder);

 private:
  bool save() const;

  QString m_path;
  QMap<QString, QString> m_values;
  bool m_readable = true;
};

}  // namespace keystrel::platform
