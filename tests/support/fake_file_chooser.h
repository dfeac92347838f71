#pragma once

#include <memory>

#include "records/ui/backup_file_chooser.h"
#include "support/memory_backup_folder.h"

namespace keystrel::testing {

// A file chooser the test answers: with the bytes of a file, or by cancelling.
class FakeFileChooser final : public records::ui::BackupFileChooser {
 public:
  int asked = 0;

  void choose(QWidget*, Chosen chosen) override {
    ++asked;
    m_pending = std::move(chosen);
  }
  bool isOpen() const { return static_cast<bool>(m_pending); }
  void answer(const QByteArray& bytes) {
    std::exchange(m_pending, nullptr)(std::make_unique<MemoryChosenFile>(bytes));
  }
  void cancel() { std::exchange(m_pending, nullptr)(nullptr); }

 private:
  Chosen m_pending;
};

}  // namespace keystrel::testing
