#pragma once

#include <QString>

#include "records/chosen_file.h"

namespace keystrel::platform {

// A file on this computer chosen to import. Only a regular file is read, and never more of
// it than the limit and one byte, so a pipe, a device or a file still growing cannot hang
// the program or fill its memory.
class LocalChosenFile final : public records::ChosenFile {
 public:
  explicit LocalChosenFile(QString path) : m_path(std::move(path)) {}

  records::ChosenFileBytes readAtMost(qint64 limit) override;

 private:
  QString m_path;
};

}  // namespace keystrel::platform
