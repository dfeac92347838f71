/*
 * Drives the export row and the import row with mouse clicks in a real, active window, while the
 * clock, store, file chooser, downloads and task queue come from a shared set of test services. An
 * import goes from the row's button to the chooser, from the chosen bytes to a refusal or a
 * preview dialog, and from there to restoring or cancelling. The tests follow that path through
 * dialog titles, keyboard focus, the status line, the stored history and the saved downloads. Work
 * is queued rather than done at once, so the helpers run the queue after each step before a test
 * looks at the result.
 */
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "records/backup_messages.h"
#include "records/storage_keys.h"
#include "records/ui/backup_status_line.h"
#include "records/ui/export_row.h"
#include "records/ui/import_row.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/data_table.h"
#include "shell/ui/controls/live_announcer.h"
#include "shell/ui/controls/modal_dialog.h"
#include "shell/ui/controls/switch.h"
#include "support/backup_file_samples.h"
#include "support/shell_services.h"

namespace keystrel::records::ui {
namespace {

using Stage = ImportFlow::Stage;

class BackupRowsTest : public ::testing::Test {
 protected:
  // The window has to be active because several tests compare QApplication::focusWidget(), which
  // is null while the application has no active window. A failed ASSERT here keeps the test body
  // from running.
  void SetUp() override {
    window.resize(1120, 800);
    auto* layout = new QVBoxLayout(&window);
    exportRow = new ExportRow(services.context);
    importRow = new ImportRow(services.context);
    layout->addWidget(exportRow);
    layout->addWidget(importRow);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // Puts a history of one result straight into the store and runs the queued tasks. Call it before
  // importFile(), since the preview offers its comparison and safety backup on the strength of
  // what is stored by then.
  void haveProgress() {
    services.store.writeRecord(
        StorageKeys::history,
        jsonText(Json::array({testing::sampleResult(QStringLiteral("here"), 5)})));
    services.tasks.runAll();
  }
  // Events go first so that what a click posted can queue its tasks, then the tasks run, then the
  // events those tasks posted are delivered. It is a single round: a task queued during the last
  // pass waits for the next call.
  void settle() {
    QApplication::processEvents();
    services.tasks.runAll();
    QApplication::processEvents();
  }
  // Finds the first button with exactly this text. isVisibleTo() skips buttons hidden inside the
  // given widget without asking whether that widget is itself on screen. The result is null when
  // nothing matches, which click() reports as a failure.
  static shell::ui::Button* button(QWidget* within, const QString& text) {
    for (shell::ui::Button* button : within->findChildren<shell::ui::Button*>()) {
      if (button->text() == text && button->isVisibleTo(within)) return button;
    }
    return nullptr;
  }
  // Hidden labels are included, so a check that a text is absent means no label holds it, shown or
  // not. Callers match whole label texts, not parts of them.
  static QStringList texts(QWidget* within) {
    QStringList all;
    for (const QLabel* label : within->findChildren<QLabel*>())
      all.append(label->text());
    return all;
  }
  // A failed ASSERT leaves this helper but not the test that called it. The settling may replace
  // or close a dialog, so callers ask importRow->dialog() again after a click.
  void click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
    settle();
  }
  // Through the chooser to the stage the file leads to.
  void importFile(const QByteArray& bytes) {
    // The row's button must stay disabled while the chooser is open, so a second choice cannot
    // start before the first is answered.
    click(importRow->button());
    ASSERT_TRUE(services.fileChooser.isOpen());
    EXPECT_FALSE(importRow->button()->isEnabled());
    services.fileChooser.answer(bytes);
    settle();
  }
  // Comparing two of these optionals compares whether a record exists as well as its text.
  std::optional<QString> storedHistory() const {
    return services.store.readRecord(StorageKeys::history);
  }

  // Declared before the window so that it is destroyed after it: the rows are children of the
  // window and were built with this object's context.
  testing::ShellServices services;
  QWidget window;
  // The layout hands both rows to the window, which deletes them; the fixture must not.
  ExportRow* exportRow = nullptr;
  ImportRow* importRow = nullptr;
};

TEST_F(BackupRowsTest, ExportSaysWhereTheFileWentOrThatNothingWasSaved) {
  click(exportRow->button());
  // The full sentence is compared, so this depends on the time and date the test services report:
  // 08:51:03 for the text and 2026-12-14 for the file name.
  EXPECT_EQ(
      exportRow->statusLine()->text(),
      QStringLiteral("Saved at 08:51:03 to your Downloads folder as "
                     "keystrel-desktop-progress-2026-12-14.json. If a file with that name was "
                     "already there, both are kept and the new one has a number added, such "
                     "as keystrel-desktop-progress-2026-12-14 (1).json."));
  EXPECT_EQ(exportRow->statusLine()->tone(), StatusTone::Done);
  // The same date gives the same name again, so the message must report the numbered name the file
  // really got, and both files must remain.
  click(exportRow->button());
  EXPECT_TRUE(exportRow->statusLine()->text().contains(
      QStringLiteral("as keystrel-desktop-progress-2026-12-14 (1).json.")));
  EXPECT_EQ(services.downloads.files.size(), 2);

  // Failing after two successes shows that the earlier message and its Done tone are replaced
  // rather than left standing.
  services.downloads.fails = true;
  click(exportRow->button());
  EXPECT_EQ(exportRow->statusLine()->text(), kExportFailedMessage);
  EXPECT_EQ(exportRow->statusLine()->tone(), StatusTone::Problem);
}

TEST_F(BackupRowsTest, ARefusedOrCancelledChoiceChangesNothing) {
  haveProgress();
  const std::optional<QString> before = storedHistory();
  // Well-formed JSON whose format marks it as another kind of export: it is refused with its own
  // message and never reaches a preview.
  importFile("{\"format\":\"keystrel-data-export\"}");
  EXPECT_EQ(importRow->dialog(), nullptr);
  EXPECT_EQ(importRow->statusLine()->text(), refusalMessage(BackupRefusal::WebsiteExport));
  EXPECT_EQ(importRow->statusLine()->tone(), StatusTone::Problem);
  EXPECT_TRUE(importRow->button()->isEnabled());

  // importFile() always answers the chooser with bytes, so the cancelled choice is played out by
  // hand.
  click(importRow->button());
  services.fileChooser.cancel();
  settle();
  EXPECT_EQ(importRow->dialog(), nullptr);
  EXPECT_TRUE(importRow->button()->isEnabled());
  EXPECT_EQ(storedHistory(), before);
  EXPECT_TRUE(services.downloads.files.isEmpty());
}

TEST_F(BackupRowsTest, WithNoProgressThePreviewHasOneColumnAndRestoresAtOnce) {
  importFile(testing::bytesOf(testing::sampleBackup()));
  shell::ui::ModalDialog* preview = importRow->dialog();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->title(), QStringLiteral("Restore from this backup?"));
  EXPECT_TRUE(texts(preview).contains(QStringLiteral(
      "Made on 7 March 2026, 14:05. Restoring replaces the progress on this computer with what "
      "is in the file. It does not combine them.")));
  EXPECT_FALSE(texts(preview).contains(QStringLiteral("This computer now")));
  EXPECT_TRUE(texts(preview).contains(QStringLiteral("The file")));
  EXPECT_TRUE(texts(preview).contains(
      QStringLiteral("Your keyboard choice and theme stay as they are on this computer.")));
  // With nothing stored there is nothing to save first, so the preview has no switch for a safety
  // backup.
  EXPECT_EQ(preview->findChild<shell::ui::Switch*>(), nullptr);
  // Focus starts on the answer that changes nothing, so a stray Enter does not replace progress.
  EXPECT_EQ(QApplication::focusWidget(), button(preview, QStringLiteral("Cancel")));

  click(button(preview, QStringLiteral("Restore")));
  shell::ui::ModalDialog* finished = importRow->dialog();
  ASSERT_NE(finished, nullptr);
  EXPECT_EQ(finished->title(), QStringLiteral("Progress restored"));
  EXPECT_EQ(importRow->lastAnnouncement(),
            QStringLiteral("Progress restored. Your progress was restored from the file."));
  EXPECT_EQ(QApplication::focusWidget(), button(finished, QStringLiteral("Done")));
  EXPECT_TRUE(services.downloads.files.isEmpty());
  EXPECT_TRUE(storedHistory()->contains(QStringLiteral("\"a\"")));

  // Closing the last dialog leaves the outcome readable in the row's status line.
  click(button(finished, QStringLiteral("Done")));
  EXPECT_EQ(importRow->dialog(), nullptr);
  EXPECT_EQ(importRow->statusLine()->text(),
            QStringLiteral("Your progress was restored from the file."));
  EXPECT_EQ(importRow->statusLine()->tone(), StatusTone::Done);
}

// With progress here the preview compares, the safety backup is offered ticked each time,
// and going on without one needs two answers.
TEST_F(BackupRowsTest, WithProgressHereABackupIsOfferedAndItsLackConfirmed) {
  haveProgress();
  const std::optional<QString> before = storedHistory();
  importFile(testing::bytesOf(testing::sampleBackup()));
  ASSERT_NE(importRow->dialog(), nullptr);
  EXPECT_TRUE(texts(importRow->dialog()).contains(QStringLiteral("This computer now")));
  auto* saveFirst = importRow->dialog()->findChild<shell::ui::Switch*>();
  ASSERT_NE(saveFirst, nullptr);
  EXPECT_TRUE(saveFirst->isChecked());
  // Unticked and then cancelled on purpose: the next preview must come up ticked again, which
  // shows the choice is not remembered.
  saveFirst->setChecked(false);
  click(button(importRow->dialog(), QStringLiteral("Cancel")));
  EXPECT_EQ(importRow->dialog(), nullptr);
  EXPECT_EQ(importRow->flow().stage(), Stage::Idle);

  importFile(testing::bytesOf(testing::sampleBackup()));
  saveFirst = importRow->dialog()->findChild<shell::ui::Switch*>();
  ASSERT_NE(saveFirst, nullptr);
  EXPECT_TRUE(saveFirst->isChecked());
  saveFirst->setChecked(false);
  // Restore with the switch off does not restore yet. It leads to the first of two questions, and
  // both put the focus on Try again.
  click(button(importRow->dialog(), QStringLiteral("Restore")));
  ASSERT_NE(importRow->dialog(), nullptr);
  EXPECT_EQ(importRow->dialog()->title(), QStringLiteral("No backup was saved"));
  EXPECT_EQ(QApplication::focusWidget(), button(importRow->dialog(), QStringLiteral("Try again")));
  click(button(importRow->dialog(), QStringLiteral("Replace without a backup")));
  EXPECT_EQ(importRow->dialog()->title(),
            QStringLiteral("Replace your progress without a backup?"));
  EXPECT_EQ(QApplication::focusWidget(), button(importRow->dialog(), QStringLiteral("Try again")));
  click(button(importRow->dialog(), QStringLiteral("Cancel")));
  EXPECT_EQ(importRow->dialog(), nullptr);
  // Two previews and one "Replace without a backup" have gone by, yet the history is untouched
  // because the second question was cancelled.
  EXPECT_EQ(storedHistory(), before);

  // Trying again saves the backup, then restores.
  importFile(testing::bytesOf(testing::sampleBackup()));
  importRow->dialog()->findChild<shell::ui::Switch*>()->setChecked(false);
  click(button(importRow->dialog(), QStringLiteral("Restore")));
  click(button(importRow->dialog(), QStringLiteral("Try again")));
  ASSERT_NE(importRow->dialog(), nullptr);
  EXPECT_EQ(importRow->dialog()->title(), QStringLiteral("Progress restored"));
  // Exactly one file: the two abandoned attempts above saved nothing, and Try again saved its
  // backup despite the unticked switch.
  EXPECT_EQ(services.downloads.files.size(), 1);
  EXPECT_NE(storedHistory(), before);
}

}  // namespace
}  // namespace keystrel::records::ui
