#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include "records/backup_folder.h"
#include "records/chosen_file.h"

namespace keystrel::testing {

// A Downloads folder in memory that can be told to fail.
class MemoryBackupFolder final : public records::BackupFolder {
 public:
  QMap<QString, QByteArray> files;
  bool fails = false;

  Created createNew(const QString& name, const QByteArray& bytes) override {
    if (fails) return Created::Failed;
    if (files.contains(name)) return Created::NameTaken;
    files.insert(name, bytes);
    return Created::Saved;
  }
};

// A chosen file held in memory.
class MemoryChosenFile final : public records::ChosenFile {
 public:
  explicit MemoryChosenFile(QByteArray bytes) : m_bytes(std::move(bytes)) {}

  records::ChosenFileBytes readAtMost(qint64 limit) override {
    if (m_bytes.size() > limit) return {records::ChosenFileBytes::Outcome::TooLarge, {}};
    return {records::ChosenFileBytes::Outcome::Read, m_bytes};
  }

 private:
  QByteArray m_bytes;
};

}  // namespace keystrel::testing
