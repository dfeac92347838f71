#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include "home/ui/tour_dialog.h"
#include "host/main_window.h"
#include "host/startup.h"
#include "platform/data_area.h"
#include "platform/json_file_preference_storage.h"
#include "platform/sqlite_record_database.h"
#include "records/restore_point.h"
#include "records/storage_keys.h"
#include "records/stored_codec.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/modal_dialog.h"
#include "shell/ui/frame.h"

namespace keystrel::host {
namespace {

// A record on a database key, as a screen would own one.
struct Note {
  QString text;

  static QString storageKey() { return records::StorageKeys::progress; }
  static Note normalise(const records::Json& stored) {
    return {stored.is_object() ? records::textOf(stored.value("text", records::Json()))
                               : QString()};
  }
  records::Json toJson() const { return records::Json{{"text", text.toStdString()}}; }
};

// The whole program in process, on a data area of its own.
class StartAgainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_name = QCoreApplication::applicationName();
    setApplicationIdentity();
    // A data area of this process alone: other tests run beside it.
    QCoreApplication::setApplicationName(
        QStringLiteral("keystrel-start-again-%1").arg(QCoreApplication::applicationPid()));
    QStandardPaths::setTestModeEnabled(true);
    QDir(platform::dataAreaPath()).removeRecursively();
    QDir().mkpath(platform::dataAreaPath());
  }
  void TearDown() override {
    program.reset();
    QDir(platform::dataAreaPath()).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
    QCoreApplication::setApplicationName(m_name);
  }

  void open() {
    program = openProgram();
    ASSERT_TRUE(program);
    ASSERT_TRUE(QTest::qWaitFor([this] { return program->frame != nullptr; }, 10000));
  }

  void startAgain() {
    const QPointer<QWidget> before = program->frame;
    program->context->startAgain();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !before && program->frame; }, 10000));
  }

  int openDialogs() const {
    int open = 0;
    // The guided tour opens on a first start as well; it is not a notice.
    for (const auto* dialog : program->window->findChildren<shell::ui::ModalDialog*>())
      open += dialog->isOpen() && !qobject_cast<const home::ui::TourDialog*>(dialog) ? 1 : 0;
    return open;
  }

  std::unique_ptr<Program> program;
  QString m_name;
};

// A database this program may not touch, and an import's journal in the older storage:
// every load ends in `retry`, yet the learner is told once.
TEST_F(StartAgainTest, TheRecoveryNoticeShowsOnceAcrossStartAgain) {
  const QString database =
      platform::SqliteRecordDatabaseOpener::databasePath(platform::dataAreaPath());
  sqlite3* db = nullptr;
  sqlite3_open(database.toUtf8().constData(), &db);
  sqlite3_exec(db, "PRAGMA user_version = 999", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  platform::JsonFilePreferenceStorage preferences(
      platform::JsonFilePreferenceStorage::filePath(platform::dataAreaPath()));
  preferences.setValue(
      records::StorageKeys::importRestorePoint,
      records::restorePointText(
          QStringLiteral("00112233445566778899aabbccddeeff"), QDateTime::currentDateTimeUtc(),
          {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}));

  open();
  EXPECT_EQ(program->recovery, records::RecoveryOutcome::Retry);
  EXPECT_EQ(openDialogs(), 1);
  startAgain();
  EXPECT_EQ(program->recovery, records::RecoveryOutcome::Retry);
  EXPECT_EQ(openDialogs(), 1);
}

TEST_F(StartAgainTest, AWriteJustBeforeStartAgainIsWhatTheReloadShows) {
  open();
  records::TypedStoredValue<Note> note(program->context->records);
  note.setValue({QStringLiteral("typed just now")});
  startAgain();
  records::TypedStoredValue<Note> reloaded(program->context->records);
  EXPECT_EQ(reloaded.value()->text, QStringLiteral("typed just now"));
}

}  // namespace
}  // namespace keystrel::host
