#pragma once

#include <atomic>

namespace keystrel::platform {

// A disk under SQLite that can be told to refuse writes, as a file system made read-only
// would, and later to take them again: writes and syncs fail, and files opened meanwhile
// are opened read-only (SQLite's own fallback), with no new file made. While it
// lives it is every connection's default file system; SQLite's own is put back after.
class RefusingDisk {
 public:
  RefusingDisk();
  ~RefusingDisk();
  RefusingDisk(const RefusingDisk&) = delete;
  RefusingDisk& operator=(const RefusingDisk&) = delete;

  void setRefusing(bool refusing);
};

}  // namespace keystrel::platform
