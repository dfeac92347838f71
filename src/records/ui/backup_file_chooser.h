#pragma once

#include <functional>
#include <memory>

#include <QString>

class QWidget;

namespace keystrel::records {
class ChosenFile;
}

namespace keystrel::records::ui {

inline const QString kChooseBackupTitle =
    QStringLiteral("Choose a Keystrel Desktop backup to import");

// Asks the learner for a backup file to import; the system's chooser in the program, an
// answer given by the test in tests.
class BackupFileChooser {
 public:
  using Chosen = std::function<void(std::unique_ptr<ChosenFile>)>;

  virtual ~BackupFileChooser() = default;
  // `chosen` is told the file, or none when the learner cancelled. It may be told after this
  // call returns, or never if `parent` goes first.
  virtual void choose(QWidget* parent, Chosen chosen) = 0;
};

}  // namespace keystrel::records::ui
