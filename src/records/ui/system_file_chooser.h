#pragma once

#include "records/ui/backup_file_chooser.h"

namespace keystrel::records::ui {

// The system's file chooser for ".json" files, opening in the Downloads folder. It is the
// desktop's own where the desktop offers one, else Qt's.
class SystemFileChooser final : public BackupFileChooser {
 public:
  void choose(QWidget* parent, Chosen chosen) override;
};

}  // namespace keystrel::records::ui
