/*
 * Opens a file dialog without blocking and turns its signals into a single answer. Both handlers
 * share one callback; the handler that takes it leaves it empty, and the other then returns early.
 */
#include "records/ui/system_file_chooser.h"

#include <QFileDialog>
#include <QStandardPaths>

#include "platform/local_chosen_file.h"

namespace keystrel::records::ui {

void SystemFileChooser::choose(QWidget* parent, Chosen chosen) {
  auto* dialog = new QFileDialog(parent, kChooseBackupTitle,
                                 QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
                                 QStringLiteral("Keystrel Desktop backup (*.json)"));
  dialog->setObjectName(QStringLiteral("backupFileChooser"));
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // Told once: the file, or none when the chooser closes without one.
  auto answer = std::make_shared<Chosen>(std::move(chosen));
  QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [answer](const QString& path) {
    if (!*answer) return;
    // Emptied before the call, so nothing the callback sets off can make it run twice.
    const Chosen told = std::exchange(*answer, nullptr);
    told(std::make_unique<platform::LocalChosenFile>(path));
  });
  // Emitted for a cancel as well as for a choice, which is how closing without a file becomes a
  // null answer.
  QObject::connect(dialog, &QDialog::finished, dialog, [answer] {
    if (!*answer) return;
    const Chosen told = std::exchange(*answer, nullptr);
    told(nullptr);
  });
  dialog->open();
}

}  // namespace keystrel::records::ui
