/*
 * Checks a radio group as one control: arrow keys move the focus and the choice together, Tab
 * enters and leaves it in a single step, and disabled options are passed over. Each test starts
 * with no option chosen and with one of the four disabled. Keys go to the focused widget, so a run
 * of presses continues from wherever the last one led. Signals are recorded beside the value to
 * show that a change is reported once and a repeat not at all.
 */
#include "shell/ui/controls/radio_group.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "shell/ui/controls/radio_button.h"
#include "shell/ui/palette.h"

namespace keystrel::shell::ui {
namespace {

// A group of four lengths, the second disabled, between two ordinary buttons.
class RadioGroupFixture : public ::testing::Test {
 protected:
  // Each option has a value, a label and optionally whether it is enabled; the false turns off 30.
  // The buttons on both sides give Tab somewhere to come from and go to.
  void SetUp() override {
    before = new QPushButton(QStringLiteral("Before"));
    group = new RadioGroup(palette, QStringLiteral("Test length"),
                           {{QStringLiteral("15"), QStringLiteral("15 seconds")},
                            {QStringLiteral("30"), QStringLiteral("30 seconds"), false},
                            {QStringLiteral("60"), QStringLiteral("1 minute")},
                            {QStringLiteral("120"), QStringLiteral("2 minutes")}});
    after = new QPushButton(QStringLiteral("After"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(group);
    layout->addWidget(after);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // The list must match the options in SetUp(). The text returned when no option has the focus
  // makes a failed comparison readable.
  QString focusedValue() const {
    for (const char* value : {"15", "30", "60", "120"}) {
      if (group->button(QString::fromLatin1(value))->hasFocus()) return QString::fromLatin1(value);
    }
    return QStringLiteral("(elsewhere)");
  }

  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  // Comes before the window so that it outlives the group, which was built with it and belongs to
  // the window.
  Palette palette;
  QWidget window;
  QPushButton* before = nullptr;
  RadioGroup* group = nullptr;
  QPushButton* after = nullptr;
};

TEST_F(RadioGroupFixture, ArrowsMoveAndChooseAtOnceWrappingAndSkippingTheDisabled) {
  // The starting value is set before the spy exists, so the recorded signals come from the key
  // presses alone.
  group->setValue(QStringLiteral("15"));
  group->button(QStringLiteral("15"))->setFocus(Qt::TabFocusReason);
  QSignalSpy chosen(group, &RadioGroup::valueChanged);

  // Every step starts where the previous one ended: 15, 60, 120, 15, 120, 60, 15, 120, 15. Each of
  // the eight keys changes the value, so eight signals are expected in this order.
  const struct {
    Qt::Key key;
    const char* expected;
  } steps[] = {
      {Qt::Key_Down, "60"},                          // 30 is disabled
      {Qt::Key_Right, "120"}, {Qt::Key_Down, "15"},  // wraps
      {Qt::Key_Up, "120"},                           // wraps back
      {Qt::Key_Left, "60"},   {Qt::Key_Left, "15"},  // skips 30 again
      {Qt::Key_End, "120"},   {Qt::Key_Home, "15"},
  };
  QStringList expectedSignals;
  for (const auto& step : steps) {
    press(step.key);
    const QString expected = QString::fromLatin1(step.expected);
    // Value and focus are checked separately, since an arrow key could move one without the other.
    EXPECT_EQ(group->value(), expected) << "after key " << step.key;
    EXPECT_EQ(focusedValue(), expected) << "after key " << step.key;
    expectedSignals << expected;
  }
  QStringList signalled;
  for (const QList<QVariant>& arguments : chosen)
    signalled << arguments.at(0).toString();
  EXPECT_EQ(signalled, expectedSignals);
}

TEST_F(RadioGroupFixture, OnlyTheChosenOptionIsATabStop) {
  group->setValue(QStringLiteral("60"));
  before->setFocus(Qt::TabFocusReason);
  press(Qt::Key_Tab);
  EXPECT_EQ(focusedValue(), QStringLiteral("60"));
  // One Tab from 60 must leave the group, although 120 comes after it and is enabled.
  press(Qt::Key_Tab);
  EXPECT_TRUE(after->hasFocus());
  press(Qt::Key_Backtab);
  EXPECT_EQ(focusedValue(), QStringLiteral("60"));

  // With the chosen option disabled, Tab reaches the first enabled option instead.
  group->setValue(QStringLiteral("120"));
  // The option is disabled after being chosen. Without a fallback the group would have no Tab stop
  // and could not be reached from the keyboard.
  group->setOptionEnabled(QStringLiteral("120"), false);
  before->setFocus(Qt::TabFocusReason);
  press(Qt::Key_Tab);
  EXPECT_EQ(focusedValue(), QStringLiteral("15"));
}

TEST_F(RadioGroupFixture, ClicksChooseEnabledOptionsOnly) {
  QSignalSpy chosen(group, &RadioGroup::valueChanged);
  // Nothing is chosen yet, so a click on the disabled option must leave the value empty.
  QTest::mouseClick(group->button(QStringLiteral("30")), Qt::LeftButton);
  EXPECT_EQ(group->value(), QString());
  QTest::mouseClick(group->button(QStringLiteral("60")), Qt::LeftButton);
  QTest::mouseClick(group->button(QStringLiteral("60")), Qt::LeftButton);  // stays chosen
  EXPECT_EQ(group->value(), QStringLiteral("60"));
  EXPECT_TRUE(group->button(QStringLiteral("60"))->isChecked());
  // Three clicks give one signal: the first hit a disabled option and the third hit the one
  // already chosen, which neither clears nor reports it again.
  EXPECT_EQ(chosen.count(), 1);
}

TEST_F(RadioGroupFixture, ScreenReadersSeeAGroupOfRadioButtons) {
  group->setValue(QStringLiteral("60"));
  QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(group);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->role(), QAccessible::Grouping);
  EXPECT_EQ(whole->text(QAccessible::Name), QStringLiteral("Test length"));

  QAccessibleInterface* option = QAccessible::queryAccessibleInterface(group->button("60"));
  ASSERT_NE(option, nullptr);
  EXPECT_EQ(option->role(), QAccessible::RadioButton);
  // The name read out is the label, not the value "60" that the code uses to find the option.
  EXPECT_EQ(option->text(QAccessible::Name), QStringLiteral("1 minute"));
  EXPECT_TRUE(option->state().checkable);
  EXPECT_TRUE(option->state().checked);
  // An option that is not chosen is checked too, so reporting each button as checked would fail.
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(group->button("15"))->state().checked);
}

}  // namespace
}  // namespace keystrel::shell::ui
