#pragma once

#include <optional>

#include <QString>

namespace keystrel::records {

// The small synchronous per-user storage: the theme and interface preferences live here,
// and older versions kept every record in it. Never throws.
class PreferenceStorage {
 public:
  virtual ~PreferenceStorage() = default;

  // False when the storage exists but could not be read at all.
  virtual bool isReadable() const = 0;
  virtual std::optional<QString> value(const QString& key) const = 0;
  // False when the change could not be kept; it still holds in memory for this run.
  virtual bool setValue(const QString& key, const QString& text) = 0;
  virtual bool removeValue(const QString& key) = 0;
};

}  // namespace keystrel::records
