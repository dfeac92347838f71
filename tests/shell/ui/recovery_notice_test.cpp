/*
 * Checks that a recovery outcome of None shows no dialog, and that Retry shows one which its OK
 * button closes and removes from the window.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "shell/ui/controls/modal_dialog.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "shell/ui/recovery_notice_dialog.h"

namespace keystrel::shell::ui {
namespace {

TEST(RecoveryNotice, ShownOnceWithItsHeadingAndClosedByOk) {
  Palette palette;
  Motion motion;
  // With motion reduced, opening and closing have no animation for the test to wait out.
  motion.setReducedMotion(true);
  QWidget window;
  window.resize(900, 600);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  showRecoveryNotice(&window, records::RecoveryOutcome::None, palette, motion);
  EXPECT_EQ(window.findChild<ModalDialog*>(), nullptr);

  showRecoveryNotice(&window, records::RecoveryOutcome::Retry, palette, motion);
  auto* dialog = window.findChild<ModalDialog*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isOpen());
  EXPECT_EQ(dialog->title(), QStringLiteral("An import did not finish"));

  QAbstractButton* ok = nullptr;
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
    if (button->text() == QStringLiteral("OK")) ok = button;
  }
  ASSERT_NE(ok, nullptr);
  QTest::mouseClick(ok, Qt::LeftButton);
  QApplication::processEvents();
  // Qt's processEvents() leaves deferred deletions pending when no event loop is running, so they
  // are delivered explicitly; otherwise the closed dialog could still be found as a child.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window.findChild<ModalDialog*>(), nullptr);
}

}  // namespace
}  // namespace keystrel::shell::ui
