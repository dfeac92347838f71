#include "platform/folder_on_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace keystrel::platform {

FolderOnDisk::Created FolderOnDisk::createNew(const QString& name, const QByteArray& bytes) {
  const QDir folder(m_path);
  if (!folder.exists()) return Created::Failed;
  const QString path = folder.filePath(name);
  QFile file(path);
  // Made only when nothing is there, in one step: a file of that name is never replaced.
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    const QFileInfo there(path);
    return there.exists() || there.isSymLink() ? Created::NameTaken : Created::Failed;
  }
  bool written = file.write(bytes) == bytes.size() && file.flush();
#ifdef Q_OS_UNIX
  // The safety backup is the only copy once a restore has replaced the records.
  written = written && ::fsync(file.handle()) == 0;
#endif
  file.close();
  if (!written || file.error() != QFileDevice::NoError) {
    file.remove();
    return Created::Failed;
  }
  return Created::Saved;
}

}  // namespace keystrel::platform
