/*
 * Looks up the Downloads folder on each call, makes it if needed and leaves creating the file to
 * FolderOnDisk.
 */
#include "platform/downloads_folder.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/folder_on_disk.h"

namespace keystrel::platform {

DownloadsFolder::Created DownloadsFolder::createNew(const QString& name, const QByteArray& bytes) {
  const QString path = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  // mkpath also succeeds when the folder already exists.
  if (path.isEmpty() || !QDir().mkpath(path)) return Created::Failed;
  return FolderOnDisk(path).createNew(name, bytes);
}

}  // namespace keystrel::platform
