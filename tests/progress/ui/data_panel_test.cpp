/*
 * Drives the data panel and its sheet with real mouse clicks and checks what is left in storage
 * afterwards. A test writes records through the store, opens the sheet with the manage button, and
 * then clears one record or everything. Clearing takes two steps: the rest button arms the
 * control, and then the confirm button clears or the keep button backs out. Queued tasks run when
 * a helper calls for them, so results are read after settling.
 */
#include "progress/ui/data_panel.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "progress/ui/data_sheet.h"
#include "records/storage_keys.h"
#include "records/ui/two_step_clear_button.h"
#include "shell/interface_preferences.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/overlay_panel.h"
#include "shell/ui/theme_controller.h"
#include "support/backup_file_samples.h"
#include "support/shell_services.h"
#include "typing/test_history_value.h"

namespace keystrel::progress::ui {
namespace {

namespace Keys = records::StorageKeys;
using records::ui::TwoStepClearButton;

// Positions of the records in the sheet, used to fetch their labels and buttons. The order has to
// match the order in which the sheet lists them.
enum Record { Tests, Lessons, CatchLetter, Rocket, Preferences };

class DataPanelTest : public ::testing::Test {
 protected:
  // The layout hands the panel to the window, which deletes it. The window must be active before a
  // test starts, because keyboard focus is checked later. The services are declared before the
  // window and so outlive the panel that uses them.
  void SetUp() override {
    window.resize(1120, 800);
    auto* layout = new QVBoxLayout(&window);
    panel = new DataPanel(services.context);
    layout->addWidget(panel);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // Events first, so a click can queue its tasks; then the tasks; then events again for whatever
  // those tasks posted.
  void settle() {
    QApplication::processEvents();
    services.tasks.runAll();
    QApplication::processEvents();
  }
  // A failed assertion here leaves this helper, not the calling test, which carries on with its
  // next line.
  void click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible());
    QTest::mouseClick(widget, Qt::LeftButton);
    settle();
  }
  DataSheet* openSheet() {
    QTest::mouseClick(panel->manageButton(), Qt::LeftButton);
    settle();
    return panel->sheet();
  }
  void haveTests() {
    // Writes two results under the history key, which the sheet reports as "2 results". Running
    // the tasks finishes queued work before the sheet opens.
    services.store.writeRecord(
        Keys::history,
        records::jsonText(records::Json::array({testing::sampleResult(QStringLiteral("a"), 1),
                                                testing::sampleResult(QStringLiteral("b"), 2)})));
    services.tasks.runAll();
  }

  testing::ShellServices services;
  QWidget window;
  DataPanel* panel = nullptr;
};

TEST_F(DataPanelTest, EveryRecordIsListedAndOnlyOneWithSomethingInItClears) {
  haveTests();
  DataSheet* sheet = openSheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->title(), QStringLiteral("Your data"));
  EXPECT_EQ(panel->manageButton()->expanded(), true);
  EXPECT_EQ(sheet->summaryLabel(Tests)->text(), QStringLiteral("2 results"));
  EXPECT_EQ(sheet->summaryLabel(CatchLetter)->text(), QStringLiteral("Not played yet"));
  EXPECT_EQ(sheet->summaryLabel(Preferences)->text(), QStringLiteral("Using the defaults"));
  EXPECT_TRUE(sheet->clearButton(Tests)->restButton()->isEnabled());
  for (Record empty : {Lessons, CatchLetter, Rocket, Preferences})
    EXPECT_FALSE(sheet->clearButton(empty)->restButton()->isEnabled()) << empty;
  EXPECT_EQ(sheet->clearButton(Tests)->restButton()->accessibleName(),
            QStringLiteral("Clear: Typing tests"));

  // "Keep it" changes nothing.
  TwoStepClearButton* clear = sheet->clearButton(Tests);
  click(clear->restButton());
  EXPECT_TRUE(clear->isArmed());
  EXPECT_EQ(clear->confirmButton()->accessibleName(), QStringLiteral("Yes, clear: Typing tests"));
  click(clear->keepButton());
  EXPECT_FALSE(clear->isArmed());
  EXPECT_TRUE(services.store.readRecord(Keys::history));

  click(clear->restButton());
  click(clear->confirmButton());
  // The record has to be gone from the store and also from the database behind it.
  EXPECT_FALSE(services.store.readRecord(Keys::history));
  EXPECT_FALSE(services.database->data.contains(Keys::history));
  EXPECT_EQ(sheet->lastAnnouncement(), QStringLiteral("Typing tests cleared."));
  EXPECT_EQ(sheet->summaryLabel(Tests)->text(), QStringLiteral("0 results"));
  EXPECT_FALSE(clear->restButton()->isEnabled());
  // A disabled button cannot keep the keyboard focus, so the focus has to land on the sheet's own
  // panel.
  EXPECT_EQ(QApplication::focusWidget(), sheet->panel());
}

TEST_F(DataPanelTest, ClearEverythingClosesTheSheetAndLeavesTheFirstStart) {
  haveTests();
  services.theme.setTheme(shell::ThemeChoice::Dark);
  // Saving is halted on purpose: clearing everything must also switch it on again, as the last
  // check shows.
  services.store.haltSaving();
  DataSheet* sheet = openSheet();
  ASSERT_NE(sheet, nullptr);
  TwoStepClearButton* everything = sheet->clearEverythingButton();
  EXPECT_EQ(everything->restButton()->text(), QStringLiteral("Clear everything"));
  click(everything->restButton());
  click(everything->confirmButton());
  EXPECT_EQ(services.clearedEverything, 1);
  EXPECT_FALSE(sheet->isOpen());
  EXPECT_TRUE(services.database->data.isEmpty());
  EXPECT_FALSE(services.store.readRecord(Keys::history));
  EXPECT_EQ(services.theme.currentTheme(), shell::ThemeChoice::System);
  EXPECT_FALSE(services.preferenceStorage.value(Keys::theme));
  EXPECT_EQ(services.host.clearCount, 1);
  EXPECT_TRUE(services.store.isSaving());
}

}  // namespace
}  // namespace keystrel::progress::ui
