#pragma once

#include <optional>

#include <QString>

namespace keystrel::platform {

// Which file a path names and how long it is: a file deleted and made again, or emptied,
// under an open connection shows here as a different identity or a shorter length.
struct FileIdentity {
  quint64 device = 0;
  quint64 inode = 0;
  qint64 size = 0;

  bool isSameFile(const FileIdentity& other) const {
    return device == other.device && inode == other.inode;
  }
};

// None when nothing is at the path.
std::optional<FileIdentity> fileIdentity(const QString& path);

}  // namespace keystrel::platform
