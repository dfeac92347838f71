/*
 * Works the settings dialog with mouse and keys and checks both what it shows and what is stored.
 * The dialog and the fixture's TestSettingsValue share one set of records, so a test can read what
 * the dialog saved or make a change as if from another screen. Much of it concerns the custom
 * length editor, where text that is not a valid length stays in the field while the stored length
 * is left alone. Most steps call settle before looking at the outcome.
 */
#include "typing/ui/test_settings_dialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "shell/ui/controls/button.h"
#include "shell/ui/controls/number_field.h"
#include "shell/ui/controls/radio_button.h"
#include "shell/ui/controls/radio_group.h"
#include "shell/ui/controls/switch.h"
#include "support/shell_services.h"
#include "typing/test_settings_value.h"
#include "typing/ui/custom_length_editor.h"

namespace keystrel::typing::ui {
namespace {

class TestSettingsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(1120, 640);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Nothing has been stored yet, so each test starts from the defaults: 60 seconds, with 300 as
    // the custom length.
    dialog = TestSettingsDialog::openOver(&window, services.context);
  }
  void settle() {
    QApplication::processEvents();
    services.tasks.runAll();
  }
  TestSettings settings() { return value.settings(); }
  CustomLengthEditor& editor() { return *dialog->customEditor(); }
  // Selecting first makes the keys replace the old amount. They arrive one at a time, so "1.5"
  // passes through "1", itself a valid length; look at the settings only after the last key.
  void typeAmount(const QString& text) {
    editor().field()->selectAll();
    QTest::keyClicks(editor().field(), text);
    settle();
  }

  testing::ShellServices services;
  TestSettingsValue value{services.records, services.wallClock};
  QWidget window;
  TestSettingsDialog* dialog = nullptr;
};

TEST_F(TestSettingsDialogTest, CustomStartsFromTheStoredCustomLength) {
  // The length of 60 has a button of its own, so the editor stays hidden until Custom is chosen.
  EXPECT_FALSE(editor().isVisible());
  QTest::mouseClick(dialog->lengths()->button(QStringLiteral("custom")), Qt::LeftButton);
  settle();
  // Choosing Custom copies the stored custom length, 300, into the duration, and the editor shows
  // it as 5 minutes.
  EXPECT_EQ(settings().duration, 300);
  EXPECT_TRUE(editor().isVisible());
  EXPECT_EQ(editor().field()->text(), QStringLiteral("5"));
  EXPECT_EQ(editor().unit()->value(), QStringLiteral("minutes"));
  EXPECT_EQ(dialog->lengths()->button(QStringLiteral("custom"))->accessibleName(),
            QStringLiteral("Custom, 5 minutes"));
  EXPECT_EQ(dialog->lengths()->button(QStringLiteral("15"))->accessibleName(),
            QStringLiteral("15s test"));
}

TEST_F(TestSettingsDialogTest, AnAmountThatDoesNotParseChangesNothingAndSaysWhy) {
  QTest::mouseClick(dialog->lengths()->button(QStringLiteral("custom")), Qt::LeftButton);
  typeAmount(QStringLiteral("0.1"));  // 6 seconds
  EXPECT_EQ(settings().duration, 300);
  EXPECT_TRUE(editor().field()->isInvalid());
  EXPECT_EQ(editor().hint()->text(),
            QStringLiteral("Choose a time between 15 seconds and 60 minutes."));

  typeAmount(QStringLiteral("1.5"));
  EXPECT_EQ(settings().duration, 90);
  // 1.5 × 60 = 90 goes into both fields, so the next choice of Custom would start from it.
  EXPECT_EQ(settings().customDuration, 90);
  EXPECT_FALSE(editor().field()->isInvalid());
  EXPECT_EQ(editor().hint()->text(), QStringLiteral("15 seconds to 60 minutes."));

  // A new unit reads the same amount anew.
  QTest::mouseClick(editor().unit()->button(QStringLiteral("seconds")), Qt::LeftButton);
  settle();
  EXPECT_TRUE(editor().field()->isInvalid());  // 1.5 seconds is too short
  // The amount now reads as 1.5 seconds and is refused, so the 90 stored before stays.
  EXPECT_EQ(settings().duration, 90);
}

TEST_F(TestSettingsDialogTest, TheAmountIsASpinBoxBoundedByItsUnit) {
  QTest::mouseClick(dialog->lengths()->button(QStringLiteral("custom")), Qt::LeftButton);
  settle();
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(editor().field());
  ASSERT_EQ(field->role(), QAccessible::SpinBox);
  EXPECT_EQ(field->text(QAccessible::Name), QStringLiteral("Custom length"));
  // Fetched once and used to the end, so the same interface must report new bounds when the unit
  // changes.
  QAccessibleValueInterface* value = field->valueInterface();
  ASSERT_NE(value, nullptr);
  struct Case {
    const char* unit;
    double minimum, maximum, step;
  };
  // Both units describe one range: 0.25 minutes are 15 seconds and 60 minutes are 3600. Minutes
  // report a step of 0, seconds a step of 1. Seconds must come last, because the amounts typed
  // after the loop are meant in seconds.
  for (const Case& c : {Case{"minutes", 0.25, 60, 0}, Case{"seconds", 15, 3600, 1}}) {
    QTest::mouseClick(editor().unit()->button(QString::fromLatin1(c.unit)), Qt::LeftButton);
    settle();
    EXPECT_EQ(value->minimumValue().toDouble(), c.minimum) << c.unit;
    EXPECT_EQ(value->maximumValue().toDouble(), c.maximum) << c.unit;
    EXPECT_EQ(value->minimumStepSize().toDouble(), c.step) << c.unit;
  }
  // Letters, signs and commas never get in; the text's own number is the value.
  typeAmount(QStringLiteral("9a0-,e"));
  EXPECT_EQ(editor().field()->text(), QStringLiteral("90"));
  EXPECT_EQ(value->currentValue().toDouble(), 90.0);
  EXPECT_EQ(settings().duration, 90);
  ASSERT_NE(field->textInterface(), nullptr);  // still read and edited as text
  EXPECT_EQ(field->textInterface()->text(0, 2), QStringLiteral("90"));

  // Up and Down step within the bounds, and a stepped length is taken as typed.
  QTest::keyClick(editor().field(), Qt::Key_Up);
  settle();
  EXPECT_EQ(settings().duration, 91);
  editor().field()->selectAll();
  QTest::keyClicks(editor().field(), QStringLiteral("3600"));
  // Already at the upper bound, so Up leaves the text at 3600.
  QTest::keyClick(editor().field(), Qt::Key_Up);
  settle();
  EXPECT_EQ(editor().field()->text(), QStringLiteral("3600"));
  // Sets the number as an assistive tool would, without typing, and it must reach the settings in
  // the same way.
  value->setCurrentValue(20);
  settle();
  EXPECT_EQ(settings().duration, 20);
}

TEST_F(TestSettingsDialogTest, AnotherSettingKeepsAnAmountThatDoesNotParse) {
  QTest::mouseClick(dialog->lengths()->button(QStringLiteral("custom")), Qt::LeftButton);
  typeAmount(QStringLiteral("0.1"));
  ASSERT_TRUE(editor().field()->isInvalid());
  ASSERT_EQ(dialog->aids().at(1)->text(), QStringLiteral("Hand guide"));
  // The switch changes the same settings record the length is in, so the dialog hears of it. The
  // editor must not take that as a reason to put the stored 5 minutes over the text being typed.
  QTest::mouseClick(dialog->aids().at(1), Qt::LeftButton);
  settle();
  ASSERT_FALSE(settings().showHandGuide);
  EXPECT_EQ(editor().field()->text(), QStringLiteral("0.1"));
  EXPECT_TRUE(editor().field()->isInvalid());
  EXPECT_EQ(editor().hint()->text(),
            QStringLiteral("Choose a time between 15 seconds and 60 minutes."));

  // A new length from elsewhere does replace it.
  value.updateSettings([](TestSettings& s) { s.duration = 120; });
  settle();
  // The length itself has changed this time, so 120 seconds appear as 2 minutes and the error
  // goes.
  EXPECT_EQ(editor().field()->text(), QStringLiteral("2"));
  EXPECT_FALSE(editor().field()->isInvalid());
}

TEST_F(TestSettingsDialogTest, APresetSetsBothLengthsAndShowsPressed) {
  QTest::mouseClick(dialog->lengths()->button(QStringLiteral("custom")), Qt::LeftButton);
  shell::ui::Button* tenMinutes = editor().presets().at(2);
  // Confirms that the third preset is the one meant, so a new order fails here and not in the
  // figures below.
  ASSERT_EQ(tenMinutes->text(), QStringLiteral("10m"));
  QTest::mouseClick(tenMinutes, Qt::LeftButton);
  settle();
  EXPECT_EQ(settings().duration, 600);
  EXPECT_EQ(settings().customDuration, 600);
  EXPECT_EQ(editor().field()->text(), QStringLiteral("10"));
  // Just the chosen preset may look pressed; the others must have let go.
  for (shell::ui::Button* preset : editor().presets())
    EXPECT_EQ(preset->isChecked(), preset == tenMinutes) << preset->text().toStdString();
}

TEST_F(TestSettingsDialogTest, ArrowKeysChooseAtOnceAndChangesFromElsewhereShow) {
  dialog->lengths()->button(QStringLiteral("60"))->setFocus(Qt::TabFocusReason);
  // The key goes to whichever widget has the focus. Each arrow moves focus and choice together, so
  // the second press starts from 120 and not from 60 again.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  settle();
  EXPECT_EQ(settings().duration, 120);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);  // on to Custom
  settle();
  EXPECT_EQ(settings().duration, 300);

  dialog->difficulties()->button(QStringLiteral("mixed"))->setFocus(Qt::TabFocusReason);
  // End jumps to the last choice, which is the hard text.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  settle();
  EXPECT_EQ(settings().textDifficulty, TextDifficulty::Hard);

  // Another screen changes the length: the dialog and its editor follow.
  value.updateSettings([](TestSettings& s) { s.duration = 30; });
  settle();
  EXPECT_EQ(dialog->lengths()->value(), QStringLiteral("custom"));  // the learner picked Custom
  // 30 seconds come up as 30 in seconds, where 300 came up as 5 in minutes: the unit follows the
  // new length too.
  EXPECT_EQ(editor().field()->text(), QStringLiteral("30"));
  EXPECT_EQ(editor().unit()->value(), QStringLiteral("seconds"));
}

TEST_F(TestSettingsDialogTest, SwitchesChangeTheirFieldAndDoneCloses) {
  shell::ui::Switch* sound = dialog->aids().at(3);
  // Guards the index: the switches are found by position, so a change of order stops the test
  // here.
  ASSERT_EQ(sound->text(), QStringLiteral("Sound"));
  QTest::mouseClick(sound, Qt::LeftButton);
  settle();
  EXPECT_FALSE(settings().sound);
  EXPECT_TRUE(settings().showKeyboard);
  // The default settings have no time, so its presence shows that the switch went through an
  // update that stamps it.
  EXPECT_TRUE(settings().updatedAt.has_value());

  // A QPointer turns null when its object is deleted, which a plain pointer would not show.
  QPointer<TestSettingsDialog> open = dialog;
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
    // Done closes the dialog but does not delete it on the spot, so the buttons still to come in
    // this loop remain valid.
    if (button->text() == QStringLiteral("Done")) QTest::mouseClick(button, Qt::LeftButton);
  }
  EXPECT_FALSE(dialog->isOpen());
  // Deferred deletes wait for an event loop that this test never enters, so they are delivered by
  // hand. After this line the fixture's dialog pointer must not be used.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(open.isNull());
}

}  // namespace
}  // namespace keystrel::typing::ui
