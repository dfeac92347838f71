#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace keystrel::records {

// The bytes of a file the learner chose, as far as it can be read within a limit.
struct ChosenFileBytes {
  enum class Outcome {
    Read,
    // More than the limit: known from its size before reading, or from one byte more.
    TooLarge,
    // Missing, not a regular file (a pipe, a device, a folder), or failing to read.
    Unreadable,
  };

  Outcome outcome = Outcome::Unreadable;
  // At most the limit; empty unless read.
  QByteArray bytes;
};

// A file chosen to import. The platform reads it; nothing here touches the disk.
class ChosenFile {
 public:
  virtual ~ChosenFile() = default;
  // Never holds more than `limit` bytes in memory beyond the one that tells it is larger.
  virtual ChosenFileBytes readAtMost(qint64 limit) = 0;
};

}  // namespace keystrel::records
