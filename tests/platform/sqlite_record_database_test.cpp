#include "platform/sqlite_record_database.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/json_file_preference_storage.h"
#include "platform/sqlite_record_worker.h"

namespace keystrel::platform {
namespace {

using records::RecordDatabase;
using records::RecordEntries;
using records::RecordMap;

template <typename T>
T waitFor(std::optional<T>& result, int timeoutMs = 10000) {
  const QDeadlineTimer deadline(timeoutMs);
  while (!result && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_TRUE(result.has_value()) << "no completion";
  return result.value_or(T{});
}

std::pair<std::shared_ptr<RecordDatabase>, QString> openIn(const QString& folder) {
  SqliteRecordDatabaseOpener opener(folder);
  std::optional<std::pair<std::shared_ptr<RecordDatabase>, QString>> result;
  opener.open([&](std::shared_ptr<RecordDatabase> database, const QString& error) {
    result = {std::move(database), error};
  });
  return waitFor(result);
}

std::optional<QString> commit(RecordDatabase& database, const RecordEntries& entries) {
  std::optional<std::optional<QString>> result;
  database.commit(entries, [&](std::optional<QString> error) { result = error; });
  return waitFor(result);
}

std::optional<RecordMap> readAll(RecordDatabase& database) {
  std::optional<std::optional<RecordMap>> result;
  database.readAll([&](std::optional<RecordMap> records) { result = std::move(records); });
  return waitFor(result);
}

int runSql(const QString& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.toUtf8().constData(), &db);
  const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return code;
}

TEST(SqliteRecordDatabase, RecordsSurviveClosingAndReopening) {
  QTemporaryDir folder;
  {
    auto [database, error] = openIn(folder.path());
    ASSERT_TRUE(database) << error.toStdString();
    EXPECT_EQ(commit(*database, {{QStringLiteral("a"), QStringLiteral("1")},
                                 {QStringLiteral("b"), QStringLiteral("\"two\" ✓")},
                                 {QStringLiteral("gone"), std::nullopt}}),
              std::nullopt);
    EXPECT_EQ(commit(*database, {{QStringLiteral("a"), QStringLiteral("3")}}), std::nullopt);
  }
  auto [reopened, error] = openIn(folder.path());
  ASSERT_TRUE(reopened);
  EXPECT_EQ(readAll(*reopened), (RecordMap{{QStringLiteral("a"), QStringLiteral("3")},
                                           {QStringLiteral("b"), QStringLiteral("\"two\" ✓")}}));
  EXPECT_EQ(commit(*reopened, {{QStringLiteral("a"), std::nullopt}}), std::nullopt);
  EXPECT_EQ(readAll(*reopened)->size(), 1);
}

TEST(SqliteRecordDatabase, TheTableComesWithASchemaVersionAndOnlyTextsAreRead) {
  QTemporaryDir folder;
  auto [database, error] = openIn(folder.path());
  ASSERT_TRUE(database);
  const QString path = SqliteRecordDatabaseOpener::databasePath(folder.path());
  EXPECT_EQ(
      runSql(path, "INSERT INTO records VALUES ('blob', X'6869'), ('text', 'kept'), (X'6b', 'x')"),
      SQLITE_OK);
  EXPECT_EQ(readAll(*database), (RecordMap{{QStringLiteral("text"), QStringLiteral("kept")}}));

  SqliteRecordWorker worker(path);
  EXPECT_EQ(worker.ensureOpen(), std::nullopt);
  sqlite3* db = nullptr;
  sqlite3_open(path.toUtf8().constData(), &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(statement, 0), 1);
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

TEST(SqliteRecordDatabase, AFileDeletedUnderneathIsNotWrittenIntoNothing) {
  QTemporaryDir folder;
  auto [database, error] = openIn(folder.path());
  ASSERT_TRUE(database);
  ASSERT_EQ(commit(*database, {{QStringLiteral("before"), QStringLiteral("1")}}), std::nullopt);
  const QString path = SqliteRecordDatabaseOpener::databasePath(folder.path());
  for (const char* suffix : {"", "-wal", "-shm"})
    QFile::remove(path + QString::fromLatin1(suffix));

  ASSERT_EQ(commit(*database, {{QStringLiteral("after"), QStringLiteral("2")}}), std::nullopt);
  database.reset();
  auto [reopened, reopenError] = openIn(folder.path());
  ASSERT_TRUE(reopened);
  EXPECT_EQ(readAll(*reopened), (RecordMap{{QStringLiteral("after"), QStringLiteral("2")}}));
}

TEST(SqliteRecordDatabase, FailuresCarryTheirReasons) {
  QTemporaryDir folder;
  // A file where the database's folder should be.
  const QString blockedFolder = QDir(folder.path()).filePath(QStringLiteral("not-a-folder"));
  QFile file(blockedFolder);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_EQ(openIn(blockedFolder).second, records::kDatabaseDidNotOpen);

  // Another connection holds the file while the table is still to be made.
  const QString path = SqliteRecordDatabaseOpener::databasePath(folder.path());
  sqlite3* other = nullptr;
  sqlite3_open(path.toUtf8().constData(), &other);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(openIn(folder.path()).second, records::kDatabaseBlocked);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(openIn(folder.path()).first);
}

// The writer commits five records per burst and reports each burst once it is durable.
// Killed at random moments, the file must always open with one whole burst in it: never a
// torn record, never a mix of two bursts, never older than the last burst it reported.
TEST(SqliteRecordDatabase, SurvivesBeingKilledMidWrite) {
  QTemporaryDir folder;
  QRandomGenerator random(20261215);
  int reportedTotal = 0;
  for (int round = 0; round < 30; ++round) {
    QProcess writer;
    writer.start(QStringLiteral(KEYSTREL_RECORD_WRITER), {folder.path()});
    ASSERT_TRUE(writer.waitForStarted());
    ASSERT_TRUE(writer.waitForReadyRead(10000));
    QThread::msleep(random.bounded(5, 80));
    writer.kill();
    writer.waitForFinished();
    const QList<QByteArray> lines = writer.readAllStandardOutput().split('\n');
    int lastReported = 0;
    for (const QByteArray& line : lines) {
      bool number = false;
      const int burst = line.toInt(&number);
      if (number) lastReported = burst;
    }
    reportedTotal += lastReported;

    SqliteRecordWorker reader(SqliteRecordDatabaseOpener::databasePath(folder.path()));
    const std::optional<RecordMap> records = reader.readAll();
    ASSERT_TRUE(records) << "round " << round;
    if (lastReported == 0 && records->isEmpty()) continue;
    ASSERT_EQ(records->size(), 5) << "round " << round;
    int burst = -1;
    for (const QString& text : *records) {
      const qsizetype bar = text.lastIndexOf(QLatin1Char('|'));
      ASSERT_GT(bar, 0);
      const QString body = text.left(bar);
      EXPECT_EQ(text.mid(bar + 1),
                QString::fromLatin1(
                    QCryptographicHash::hash(body.toUtf8(), QCryptographicHash::Sha1).toHex()));
      const int recordBurst = body.section(QLatin1Char(':'), 0, 0).toInt();
      if (burst < 0) burst = recordBurst;
      EXPECT_EQ(recordBurst, burst) << "a commit was torn apart";
    }
    // This round's writer began again from burst 1: what it reported must be there.
    EXPECT_GE(burst, lastReported) << "round " << round;
    EXPECT_LE(burst, lastReported + 1) << "round " << round;
    reader.close();
    for (const char* suffix : {"", "-wal", "-shm"}) {
      QFile::remove(SqliteRecordDatabaseOpener::databasePath(folder.path()) +
                    QString::fromLatin1(suffix));
    }
  }
  EXPECT_GT(reportedTotal, 0) << "the writer never got a commit in";
}

TEST(JsonFilePreferenceStorage, MissingOrBrokenFilesReadAsEmpty) {
  QTemporaryDir folder;
  const QString path = JsonFilePreferenceStorage::filePath(folder.path());
  JsonFilePreferenceStorage missing(path);
  EXPECT_TRUE(missing.isReadable());
  EXPECT_FALSE(missing.value(QStringLiteral("theme")));

  for (const char* broken : {"{not json", "[\"a\"]", "", "{\"theme\":5}"}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(broken);
    file.close();
    JsonFilePreferenceStorage storage(path);
    EXPECT_TRUE(storage.isReadable()) << broken;
    EXPECT_FALSE(storage.value(QStringLiteral("theme"))) << broken;
  }
}

TEST(JsonFilePreferenceStorage, WritesAreKeptAndAFailedWriteChangesOnlyMemory) {
  QTemporaryDir folder;
  const QString path =
      JsonFilePreferenceStorage::filePath(QDir(folder.path()).filePath(QStringLiteral("data")));
  JsonFilePreferenceStorage storage(path);
  EXPECT_TRUE(storage.setValue(QStringLiteral("theme"), QStringLiteral("dark")));
  EXPECT_TRUE(storage.setValue(QStringLiteral("keystrel-interface"), QStringLiteral("{\"a\":1}")));
  EXPECT_TRUE(storage.removeValue(QStringLiteral("theme")));
  JsonFilePreferenceStorage reread(path);
  EXPECT_FALSE(reread.value(QStringLiteral("theme")));
  EXPECT_EQ(reread.value(QStringLiteral("keystrel-interface")), QStringLiteral("{\"a\":1}"));

  // A file in the way of the folder: nothing can be written there.
  const QString blocked = QDir(folder.path()).filePath(QStringLiteral("blocker"));
  QFile blocker(blocked);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  JsonFilePreferenceStorage unwritable(JsonFilePreferenceStorage::filePath(blocked));
  EXPECT_FALSE(unwritable.setValue(QStringLiteral("theme"), QStringLiteral("light")));
  EXPECT_EQ(unwritable.value(QStringLiteral("theme")), QStringLiteral("light"));
}

}  // namespace
}  // namespace keystrel::platform
