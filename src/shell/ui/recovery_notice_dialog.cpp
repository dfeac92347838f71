/*
 * Builds a one-button modal dialog from the notice for a recovery outcome, or does nothing for
 * None. The button dismisses the dialog, and its dismissal deletes it.
 */
#include "shell/ui/recovery_notice_dialog.h"

#include "shell/ui/controls/button.h"
#include "shell/ui/controls/modal_dialog.h"

namespace keystrel::shell::ui {

void showRecoveryNotice(QWidget* host, records::RecoveryOutcome outcome, const Palette& palette,
                        Motion& motion) {
  if (outcome == records::RecoveryOutcome::None) return;
  const records::RecoveryNotice notice = records::recoveryNotice(outcome);
  auto* dialog = new ModalDialog(palette, motion, host, notice.heading, notice.text);
  Button* ok = dialog->addAction(QStringLiteral("OK"), kPrimaryButton);
  QObject::connect(ok, &QAbstractButton::clicked, dialog, &ModalDialog::dismiss);
  // Deletion waits for the event loop, so the dialog still exists while its own signal is being
  // delivered.
  QObject::connect(dialog, &ModalDialog::dismissed, dialog, &QObject::deleteLater);
  dialog->setInitialFocus(ok);
  dialog->open();
}

}  // namespace keystrel::shell::ui
