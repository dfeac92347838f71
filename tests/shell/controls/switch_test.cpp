/*
 * Drives a real switch in a shown window with key presses, clicks and the accessibility interface,
 * checking its state after each. The fixture builds a new window for each test and sets reduced
 * motion before the switch is created.
 */
#include "shell/ui/controls/switch.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "shell/ui/motion.h"
#include "shell/ui/palette.h"

namespace keystrel::shell::ui {
namespace {

class SwitchFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    motion.setReducedMotion(true);
    sound = new Switch(palette, motion, QStringLiteral("Sound"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(sound);
    window.show();
    QApplication::setActiveWindow(&window);
    // A failed assertion here keeps the test body from running, so no key press is sent to an
    // inactive window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  Palette palette;
  Motion motion;
  // Members are destroyed in reverse order, so the window, with the switch its layout made a
  // child, goes before the palette and motion the switch was built with.
  QWidget window;
  Switch* sound = nullptr;
};

TEST_F(SwitchFixture, SpaceAndClicksOnTheSwitchOrItsLabelFlipIt) {
  QSignalSpy toggled(sound, &QAbstractButton::toggled);
  sound->setFocus(Qt::TabFocusReason);
  QTest::keyClick(sound, Qt::Key_Space);
  EXPECT_TRUE(sound->isChecked());
  QTest::mouseClick(sound, Qt::LeftButton, {}, QPoint(sound->width() - 3, sound->height() / 2));
  EXPECT_FALSE(sound->isChecked());
  QTest::mouseClick(sound, Qt::LeftButton, {}, QPoint(4, sound->height() / 2));
  EXPECT_TRUE(sound->isChecked());
  EXPECT_EQ(toggled.count(), 3);

  sound->setEnabled(false);
  QTest::mouseClick(sound, Qt::LeftButton);
  EXPECT_TRUE(sound->isChecked());
}

TEST_F(SwitchFixture, ScreenReadersSeeACheckBox) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(sound);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Sound"));
  EXPECT_FALSE(accessible->state().checked);
  // The action arrives through the accessible interface, yet the button itself must change and
  // both must then report the same state.
  accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(sound->isChecked());
  EXPECT_TRUE(accessible->state().checked);
}

}  // namespace
}  // namespace keystrel::shell::ui
