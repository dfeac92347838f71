#include "platform/file_identity.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace keystrel::platform {

std::optional<FileIdentity> fileIdentity(const QString& path) {
#ifdef Q_OS_UNIX
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
  return FileIdentity{static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino),
                      static_cast<qint64>(status.st_size)};
#else
  // Elsewhere a file held open cannot be deleted under its holder: length is enough.
  const QFileInfo info(path);
  if (!info.exists()) return std::nullopt;
  return FileIdentity{0, 0, info.size()};
#endif
}

}  // namespace keystrel::platform
