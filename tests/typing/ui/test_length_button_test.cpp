/*
 * Checks that the length button describes the current settings, follows a change made elsewhere
 * and opens the settings dialog only while it is enabled.
 */
#include "typing/ui/test_length_button.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "support/shell_services.h"
#include "typing/test_settings_value.h"
#include "typing/ui/test_settings_dialog.h"

namespace keystrel::typing::ui {
namespace {

class TestLengthButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window is the parent and deletes the button; the pointer is just for access.
    button = new TestLengthButton(services.context, &window);
    window.resize(900, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  testing::ShellServices services;
  TestSettingsValue value{services.records, services.wallClock};
  QWidget window;
  TestLengthButton* button = nullptr;
};

TEST_F(TestLengthButtonTest, NamesTheLengthAndTheTextAndFollowsChanges) {
  EXPECT_EQ(button->accessibleName(), "Test length, 1 minute. Change length and settings");
  // Measured before the change, since the hint afterwards must be larger than this one.
  const int mixedWidth = button->sizeHint().width();
  value.updateSettings([](TestSettings& s) {
    s.duration = 90;
    s.textDifficulty = TextDifficulty::Hard;
  });
  // The usual mixed text is not mentioned, while hard text is. 90 seconds are spelled out as 1
  // minute 30 seconds.
  EXPECT_EQ(button->accessibleName(),
            "Test length, 1 minute 30 seconds, hard text. Change length and settings");
  EXPECT_GT(button->sizeHint().width(), mixedWidth);  // room for "Hard"
}

TEST_F(TestLengthButtonTest, OpensTheSettingsUnlessATestRuns) {
  // The fixture disables the button directly in place of a running test. A click must then not
  // even create the dialog.
  button->setEnabled(false);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(window.findChild<TestSettingsDialog*>(), nullptr);
  button->setEnabled(true);
  QTest::mouseClick(button, Qt::LeftButton);
  auto* dialog = window.findChild<TestSettingsDialog*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isOpen());
}

}  // namespace
}  // namespace keystrel::typing::ui
