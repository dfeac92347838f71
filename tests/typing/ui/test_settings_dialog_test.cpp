#include "typing/ui/test_settings_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "shell/ui/controls/button.h"
#include "shell/ui/controls/radio_button.h"
#include "shell/ui/controls/radio_group.h"
#include "shell/ui/controls/switch.h"
#include "shell/ui/controls/text_field.h"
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
    dialog = TestSettingsDialog::openOver(&window, services.context);
  }
  void settle() {
    QApplication::processEvents();
    services.tasks.runAll();
  }
  TestSettings settings() { return value.settings(); }
  CustomLengthEditor& editor() { return *dialog->customEditor(); }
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
  EXPECT_FALSE(editor().isVisible());
  QTest::mouseClick(dialog->lengths()->button(QStringLiteral("custom")), Qt::LeftButton);
  settle();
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
  typeAmount(QStringLiteral("-2"));
  EXPECT_EQ(settings().duration, 300);
  EXPECT_TRUE(editor().field()->isInvalid());
  EXPECT_EQ(editor().hint()->text(),
            QStringLiteral("Choose a time between 15 seconds and 60 minutes."));

  typeAmount(QStringLiteral("1.5"));
  EXPECT_EQ(settings().duration, 90);
  EXPECT_EQ(settings().customDuration, 90);
  EXPECT_FALSE(editor().field()->isInvalid());
  EXPECT_EQ(editor().hint()->text(), QStringLiteral("15 seconds to 60 minutes."));

  // A new unit reads the same amount anew.
  QTest::mouseClick(editor().unit()->button(QStringLiteral("seconds")), Qt::LeftButton);
  settle();
  EXPECT_TRUE(editor().field()->isInvalid());  // 1.5 seconds is too short
  EXPECT_EQ(settings().duration, 90);
}

TEST_F(TestSettingsDialogTest, APresetSetsBothLengthsAndShowsPressed) {
  QTest::mouseClick(dialog->lengths()->button(QStringLiteral("custom")), Qt::LeftButton);
  shell::ui::Button* tenMinutes = editor().presets().at(2);
  ASSERT_EQ(tenMinutes->text(), QStringLiteral("10m"));
  QTest::mouseClick(tenMinutes, Qt::LeftButton);
  settle();
  EXPECT_EQ(settings().duration, 600);
  EXPECT_EQ(settings().customDuration, 600);
  EXPECT_EQ(editor().field()->text(), QStringLiteral("10"));
  for (shell::ui::Button* preset : editor().presets())
    EXPECT_EQ(preset->isChecked(), preset == tenMinutes) << preset->text().toStdString();
}

TEST_F(TestSettingsDialogTest, ArrowKeysChooseAtOnceAndChangesFromElsewhereShow) {
  dialog->lengths()->button(QStringLiteral("60"))->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  settle();
  EXPECT_EQ(settings().duration, 120);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);  // on to Custom
  settle();
  EXPECT_EQ(settings().duration, 300);

  dialog->difficulties()->button(QStringLiteral("mixed"))->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  settle();
  EXPECT_EQ(settings().textDifficulty, TextDifficulty::Hard);

  // Another screen changes the length: the dialog and its editor follow.
  value.updateSettings([](TestSettings& s) { s.duration = 30; });
  settle();
  EXPECT_EQ(dialog->lengths()->value(), QStringLiteral("custom"));  // the learner picked Custom
  EXPECT_EQ(editor().field()->text(), QStringLiteral("30"));
  EXPECT_EQ(editor().unit()->value(), QStringLiteral("seconds"));
}

TEST_F(TestSettingsDialogTest, SwitchesChangeTheirFieldAndDoneCloses) {
  shell::ui::Switch* sound = dialog->aids().at(3);
  ASSERT_EQ(sound->text(), QStringLiteral("Sound"));
  QTest::mouseClick(sound, Qt::LeftButton);
  settle();
  EXPECT_FALSE(settings().sound);
  EXPECT_TRUE(settings().showKeyboard);
  EXPECT_TRUE(settings().updatedAt.has_value());

  QPointer<TestSettingsDialog> open = dialog;
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
    if (button->text() == QStringLiteral("Done")) QTest::mouseClick(button, Qt::LeftButton);
  }
  EXPECT_FALSE(dialog->isOpen());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(open.isNull());
}

}  // namespace
}  // namespace keystrel::typing::ui
