#include "platform/local_chosen_file.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace keystrel::platform {
namespace {

using Outcome = records::ChosenFileBytes::Outcome;

// The file opened for reading when it is a regular one; its size as it was opened.
bool openRegular(const QString& path, QFile& file, qint64& size) {
#ifdef Q_OS_UNIX
  // Opening a pipe without O_NONBLOCK would wait for a writer; the type is checked on what
  // was opened, so nothing can swap the file between the check and the read.
  const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (handle < 0) return false;
  struct stat status {};
  if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(handle);
    return false;
  }
  size = status.st_size;
  return file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
#else
  if (!QFileInfo(path).isFile()) return false;
  file.setFileName(path);
  if (!file.open(QIODevice::ReadOnly) || file.isSequential()) return false;
  size = file.size();
  return true;
#endif
}

}  // namespace

records::ChosenFileBytes LocalChosenFile::readAtMost(qint64 limit) {
  QFile file;
  qint64 size = 0;
  if (!openRegular(m_path, file, size)) return {Outcome::Unreadable, {}};
  if (size > limit) return {Outcome::TooLarge, {}};
  // One byte past the limit tells a file that grew since its size was taken.
  QByteArray bytes = file.read(limit + 1);
  if (file.error() != QFileDevice::NoError) return {Outcome::Unreadable, {}};
  if (bytes.size() > limit) return {Outcome::TooLarge, {}};
  return {Outcome::Read, std::move(bytes)};
}

}  // namespace keystrel::platform
