/*
 * Finds the per-user data and cache folders through Qt, and deletes folders with their contents.
 */
#include "platform/data_area.h"

#include <QDir>
#include <QStandardPaths>

namespace keystrel::platform {

QString dataAreaPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString cacheAreaPath() {
  return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

bool eraseFolders(const QStringList& folders) {
  bool erased = true;
  for (const QString& folder : folders) {
    // QDir takes an empty path as the current directory, which would then be deleted.
    if (folder.isEmpty()) continue;
    QDir dir(folder);
    // A missing folder counts as erased, and a failure does not stop the rest.
    if (dir.exists() && !dir.removeRecursively()) erased = false;
  }
  return erased;
}

}  // namespace keystrel::platform
