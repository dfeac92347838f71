/*
 * Registers an SQLite file system that hands file calls on to the default one but fails writes,
 * truncates and syncs while a shared flag is set. Opening a file puts the real file's handle
 * behind a wrapper and fills in a method table that leads back to this code, so later calls on
 * that file arrive here first. Connections to be affected must open after the constructor has run
 * and close before the destructor does. All state is file-level, so one RefusingDisk may live at a
 * time.
 */
#include "platform/refusing_disk.h"

#include <sqlite3.h>

namespace keystrel::platform {
namespace {

// The worker's thread reads it while the test's thread sets it.
std::atomic<bool> refusing{false};
sqlite3_vfs* real = nullptr;
// SQLite keeps the pointer it is given at registration, not a copy, so this needs static storage.
sqlite3_vfs refusingVfs;

// SQLite sees only the base, which must stay the first member for the casts from sqlite3_file to
// hold.
struct RefusingFile {
  sqlite3_file base;
  sqlite3_io_methods methods;
  sqlite3_file* file;  // the real one, stored right after this
};

sqlite3_file* realFile(sqlite3_file* file) {
  return reinterpret_cast<RefusingFile*>(file)->file;
}

// The real method expects its own handle, so the wrapper is swapped for the inner file before the
// call.
template <auto Method, typename... Args>
int forward(sqlite3_file* file, Args... args) {
  sqlite3_file* inner = realFile(file);
  return (inner->pMethods->*Method)(inner, args...);
}

int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  if (refusing) return SQLITE_IOERR_WRITE;
  return forward<&sqlite3_io_methods::xWrite>(file, data, amount, offset);
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
  if (refusing) return SQLITE_IOERR_TRUNCATE;
  return forward<&sqlite3_io_methods::xTruncate>(file, size);
}

int sync(sqlite3_file* file, int flags) {
  if (refusing) return SQLITE_IOERR_FSYNC;
  return forward<&sqlite3_io_methods::xSync>(file, flags);
}

int close(sqlite3_file* file) {
  return forward<&sqlite3_io_methods::xClose>(file);
}

int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  // As SQLite does when the system refuses a file for writing: it opens it read-only.
  if (refusing && (flags & SQLITE_OPEN_READWRITE) && !(flags & SQLITE_OPEN_DELETEONCLOSE)) {
    // Dropping the create flag as well means a file that does not exist fails to open.
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  auto* wrapped = reinterpret_cast<RefusingFile*>(file);
  // This room exists because the constructor adds the real szOsFile to the wrapper's size.
  wrapped->file = reinterpret_cast<sqlite3_file*>(wrapped + 1);
  const int code = real->xOpen(real, name, wrapped->file, flags, outFlags);
  if (!wrapped->file->pMethods) {
    // SQLite calls xClose whenever pMethods is set, even after a failed open; null tells it there
    // is nothing to close.
    file->pMethods = nullptr;
    return code;
  }
  const sqlite3_io_methods& inner = *wrapped->file->pMethods;
  sqlite3_io_methods& methods = wrapped->methods;
  // Copying first carries over iVersion, from which SQLite knows which methods it may call.
  methods = inner;
  methods.xClose = close;
  methods.xRead = forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>;
  methods.xWrite = write;
  methods.xTruncate = truncate;
  methods.xSync = sync;
  methods.xFileSize = forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>;
  methods.xLock = forward<&sqlite3_io_methods::xLock, int>;
  methods.xUnlock = forward<&sqlite3_io_methods::xUnlock, int>;
  methods.xCheckReservedLock = forward<&sqlite3_io_methods::xCheckReservedLock, int*>;
  methods.xFileControl = forward<&sqlite3_io_methods::xFileControl, int, void*>;
  methods.xSectorSize = forward<&sqlite3_io_methods::xSectorSize>;
  methods.xDeviceCharacteristics = forward<&sqlite3_io_methods::xDeviceCharacteristics>;
  if (inner.iVersion >= 2) {
    methods.xShmMap = forward<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>;
    methods.xShmLock = forward<&sqlite3_io_methods::xShmLock, int, int, int>;
    methods.xShmBarrier = [](sqlite3_file* f) { realFile(f)->pMethods->xShmBarrier(realFile(f)); };
    methods.xShmUnmap = forward<&sqlite3_io_methods::xShmUnmap, int>;
  }
  if (inner.iVersion >= 3) {
    methods.xFetch = forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>;
    methods.xUnfetch = forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>;
  }
  file->pMethods = &wrapped->methods;
  return code;
}

}  // namespace

RefusingDisk::RefusingDisk() {
  real = sqlite3_vfs_find(nullptr);
  refusingVfs = *real;
  refusingVfs.zName = "refusing-disk";
  refusingVfs.szOsFile = static_cast<int>(sizeof(RefusingFile)) + real->szOsFile;
  refusingVfs.xOpen = open;
  sqlite3_vfs_register(&refusingVfs, /*makeDflt=*/1);
}

RefusingDisk::~RefusingDisk() {
  refusing = false;
  sqlite3_vfs_unregister(&refusingVfs);
  sqlite3_vfs_register(real, /*makeDflt=*/1);
}

void RefusingDisk::setRefusing(bool refuse) {
  refusing = refuse;
}

}  // namespace keystrel::platform
