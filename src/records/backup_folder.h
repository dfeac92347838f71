#pragma once

#include <QByteArray>
#include <QString>

namespace keystrel::records {

// The folder backups are saved into. The platform writes the files; it never replaces one.
class BackupFolder {
 public:
  enum class Created { Saved, NameTaken, Failed };

  virtual ~BackupFolder() = default;
  // A new file of that name holding the bytes, whole or not at all; NameTaken, with nothing
  // written, when a file of that name is already there.
  virtual Created createNew(const QString& name, const QByteArray& bytes) = 0;
};

}  // namespace keystrel::records
