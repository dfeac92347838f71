/*
 * Shows the recovery notice on a real main window and closes it as a user would. No recovery must
 * open no dialog, and a retry must open one that is gone after OK.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "host/main_window.h"
#include "shell/ui/controls/modal_dialog.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"

namespace keystrel::host {
namespace {

TEST(RecoveryNotice, ShownOnceWithItsHeadingAndClosedByOk) {
  shell::ui::Palette palette;
  shell::ui::Motion motion;
  // The test waits for no animation between the click and the last check.
  motion.setReducedMotion(true);
  MainWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  window.showRecoveryNotice(records::RecoveryOutcome::None, palette, motion);
  EXPECT_EQ(window.findChild<shell::ui::ModalDialog*>(), nullptr);

  window.showRecoveryNotice(records::RecoveryOutcome::Retry, palette, motion);
  auto* dialog = window.findChild<shell::ui::ModalDialog*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isOpen());
  EXPECT_EQ(dialog->title(), QStringLiteral("An import did not finish"));

  QAbstractButton* ok = nullptr;
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
    // Found by its text, as the dialog may hold other buttons.
    if (button->text() == QStringLiteral("OK")) ok = button;
  }
  ASSERT_NE(ok, nullptr);
  QTest::mouseClick(ok, Qt::LeftButton);
  QApplication::processEvents();
  // Processing events does not by itself carry out deferred deletions, so they are sent explicitly
  // before the dialog is looked for again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window.findChild<shell::ui::ModalDialog*>(), nullptr);
}

}  // namespace
}  // namespace keystrel::host
