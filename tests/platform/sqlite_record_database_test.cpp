/*
 * Tests the SQLite record database, and the JSON preference file, against real files in temporary
 * folders. Most database tests open through the asynchronous opener, run the event loop until a
 * completion arrives, then open the folder again to see what really reached the disk. Others work
 * on the file from outside with a plain SQLite connection, a worker used directly, a disk that
 * refuses writes, or a separate writer process that is killed. A database has to be released
 * before its folder is reopened, or the check would not show what a fresh start finds.
 */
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

#include "platform/event_loop_task_queue.h"
#include "platform/json_file_preference_storage.h"
#include "platform/refusing_disk.h"
#include "platform/sqlite_record_worker.h"
#include "records/record_store.h"

namespace keystrel::platform {
namespace {

using records::DatabaseError;
using records::DatabaseResult;
using records::RecordDatabase;
using records::RecordEntries;
using records::RecordMap;

// Completions are delivered by the event loop, so it is run in slices of up to 10 ms until one
// fills the result. On a timeout the test is marked failed but goes on with a default value, so
// callers need not handle an empty optional.
template <typename T>
T waitFor(std::optional<T>& result, int timeoutMs = 10000) {
  const QDeadlineTimer deadline(timeoutMs);
  while (!result && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_TRUE(result.has_value()) << "no completion";
  return result.value_or(T{});
}

// The callback writes to a local, so the wait must end inside this function. On failure the
// pointer is null and the second member holds the reason.
std::pair<std::shared_ptr<RecordDatabase>, DatabaseResult> openIn(const QString& folder) {
  SqliteRecordDatabaseOpener opener(folder);
  std::optional<std::pair<std::shared_ptr<RecordDatabase>, DatabaseResult>> result;
  opener.open([&](std::shared_ptr<RecordDatabase> database, DatabaseResult error) {
    result = {std::move(database), error};
  });
  return waitFor(result);
}

// The outer optional says whether the completion came, the inner one whether it brought an error:
// an engaged outer holding nullopt is a success.
DatabaseResult commit(RecordDatabase& database, const RecordEntries& entries) {
  std::optional<DatabaseResult> result;
  database.commit(entries, [&](DatabaseResult error) { result = error; });
  return waitFor(result);
}

// A failed read gives nullopt, while a database without records gives an empty map. A timeout also
// gives nullopt, but has already failed the test in waitFor.
std::optional<RecordMap> readAll(RecordDatabase& database) {
  std::optional<std::optional<RecordMap>> result;
  database.readAll([&](std::optional<RecordMap> records) { result = std::move(records); });
  return waitFor(result);
}

// Uses a connection of its own, so it reaches the file without the database under test knowing.
// The result is that of running the statements.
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
    // The inner scope destroys this database before the folder is opened again, so the later read
    // can only come from the file.
    auto [database, error] = openIn(folder.path());
    ASSERT_TRUE(database);
    // An entry without text removes its key. Removing one that was never stored, as with "gone",
    // is a success and leaves no row.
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
  // The first row has a blob as its value and the last a blob as its key. Both must be skipped
  // without making the whole read fail, which leaves the single row with text in both columns.
  EXPECT_EQ(
      runSql(path, "INSERT INTO records VALUES ('blob', X'6869'), ('text', 'kept'), (X'6b', 'x')"),
      SQLITE_OK);
  EXPECT_EQ(readAll(*database), (RecordMap{{QStringLiteral("text"), QStringLiteral("kept")}}));

  // A second connection to a file that already has its table must open without an error and leave
  // the version at 1.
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

// Deleted underneath while running, the file or its whole folder is made again with every
// record it held, before anything else is written.
TEST(SqliteRecordDatabase, AFileDeletedUnderneathIsMadeAgainWithEverythingItHeld) {
  for (const bool wholeFolder : {false, true}) {
    QTemporaryDir parent;
    // The folder does not exist yet, so opening has to create it as well.
    const QString folder = QDir(parent.path()).filePath(QStringLiteral("data"));
    auto [database, error] = openIn(folder);
    ASSERT_TRUE(database);
    ASSERT_EQ(commit(*database, {{QStringLiteral("before"), QStringLiteral("1")},
                                 {QStringLiteral("changed"), QStringLiteral("old")}}),
              std::nullopt);
    const QString path = SqliteRecordDatabaseOpener::databasePath(folder);
    if (wholeFolder) {
      ASSERT_TRUE(QDir(folder).removeRecursively());
    } else {
      // The empty suffix is the database itself; the other two are SQLite's write-ahead log and
      // its shared-memory index. Leaving the log behind would make this a different case.
      for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(path + QString::fromLatin1(suffix));
    }

    // Only "changed" is sent here. "before" can reach the new file only if the database puts back
    // what it held earlier, so finding it below proves the restoration.
    ASSERT_EQ(commit(*database, {{QStringLiteral("changed"), QStringLiteral("new")}}),
              std::nullopt);
    // Releases the connection first, so the reopened database reads the file and not anything
    // still held in memory.
    database.reset();
    auto [reopened, reopenError] = openIn(folder);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(readAll(*reopened), (RecordMap{{QStringLiteral("before"), QStringLiteral("1")},
                                             {QStringLiteral("changed"), QStringLiteral("new")}}))
        << (wholeFolder ? "folder" : "file");
  }
}

TEST(SqliteRecordDatabase, EveryTextComesBackExactlyAsItWent) {
  QTemporaryDir folder;
  auto [database, error] = openIn(folder.path());
  ASSERT_TRUE(database);
  // QString may hold UTF-16 that is not valid Unicode, and a plain conversion to UTF-8 would
  // replace a lone surrogate. Nul characters would cut a text short wherever its length is taken
  // from a terminator. The last text puts its lone surrogate at index 1001 of 2002, far from
  // either end.
  const QString texts[] = {
      QString(QChar(0xD800)),                                     // a lone high surrogate
      QStringLiteral("a") + QChar(0xDFFF) + QStringLiteral("b"),  // a lone low one
      QString(QChar(0xDC00)) + QChar(0xD800),                     // a pair the wrong way round
      QStringLiteral("ß ✓ 😀 \u0000"),
      QString(QChar(0)) + QStringLiteral("after a nul"),
      QString(1001, QLatin1Char('x')) + QChar(0xDBFF) + QString(1000, QLatin1Char('y')),
  };
  RecordEntries entries;
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    // Each text is used in the key too, so keys are held to the same exactness as values. The
    // number in front keeps the keys distinct.
    entries.append({QStringLiteral("key %1 ").arg(i) + texts[i], texts[i]});
  }
  ASSERT_EQ(commit(*database, entries), std::nullopt);
  database.reset();
  auto [reopened, reopenError] = openIn(folder.path());
  ASSERT_TRUE(reopened);
  const std::optional<RecordMap> read = readAll(*reopened);
  ASSERT_TRUE(read);
  for (const records::RecordEntry& entry : entries) {
    // The fallback makes a missing key show up as a mismatch, rather than as an empty text.
    EXPECT_EQ(read->value(entry.key, QStringLiteral("<missing>")), *entry.text)
        << entry.key.toStdString();
  }
}

// A file that says it is up to date but has lost its table gets the table back when it
// opens, and is used as usual from then on.
TEST(SqliteRecordDatabase, AFileWithoutItsTableGetsItBack) {
  QTemporaryDir folder;
  const QString path = SqliteRecordDatabaseOpener::databasePath(folder.path());
  // Version 1 claims that the table has been made, so a check of the version alone would skip
  // creating it. The unrelated table makes this a real database and not an empty file.
  ASSERT_EQ(runSql(path, "PRAGMA user_version = 1; CREATE TABLE other (x)"), SQLITE_OK);
  // The first start repairs the file and writes a record; the second must find that record, which
  // shows that the repair was stored and is not repeated over existing data.
  for (int start = 0; start < 2; ++start) {
    auto [database, error] = openIn(folder.path());
    ASSERT_TRUE(database) << "start " << start;
    const std::optional<RecordMap> read = readAll(*database);
    ASSERT_TRUE(read) << "start " << start;
    if (start == 0) {
      EXPECT_TRUE(read->isEmpty());
      EXPECT_EQ(commit(*database, {{QStringLiteral("a"), QStringLiteral("1")}}), std::nullopt);
    } else {
      EXPECT_EQ(*read, (RecordMap{{QStringLiteral("a"), QStringLiteral("1")}}));
    }
  }
}

// Until the store has nothing more to write.
void settle(records::RecordStore& store) {
  // Set by a callback that refers to this local, so the function returns only after waiting for
  // it.
  std::optional<bool> idle;
  store.waitForWrites([&idle] { idle = true; });
  waitFor(idle);
}

// A disk that refuses writes for a while: saving stops at once, and once the disk takes
// writes again the next write brings the failed records in with it and saving is back,
// also when the connection was opened again (read-only, all the disk allowed) or its log
// was deleted meanwhile.
TEST(SqliteRecordDatabase, SavingComesBackWhenTheDiskTakesWritesAgain) {
  enum class Meanwhile { Nothing, Reopened, LogDeleted };
  for (const Meanwhile meanwhile :
       {Meanwhile::Nothing, Meanwhile::Reopened, Meanwhile::LogDeleted}) {
    const int name = static_cast<int>(meanwhile);
    // Declared first, so it is the default file system before the database opens and is destroyed
    // after everything that uses it.
    RefusingDisk disk;
    QTemporaryDir folder;
    auto [database, error] = openIn(folder.path());
    ASSERT_TRUE(database);
    EventLoopTaskQueue tasks;
    records::RecordStore store(tasks);
    store.initialiseStore(database, {});
    int savingChanges = 0;
    QObject::connect(&store, &records::RecordStore::savingChanged, [&] { ++savingChanges; });
    // Settling after each write makes the outcome known before the next check, and keeps the
    // writes from being gathered into one commit.
    auto write = [&store](const char* key, const char* text) {
      store.writeRecord(QString::fromLatin1(key), QString::fromLatin1(text));
      settle(store);
    };
    // "z" is not written again, so its presence at the end shows that recovery keeps older records
    // too.
    write("z", "written before");
    write("a", "1");

    disk.setRefusing(true);
    write("a", "2");
    EXPECT_FALSE(store.isSaving());
    // One change, from saving to not saving. The second failed write further down must not add
    // another, as the final count of 2 shows.
    EXPECT_EQ(savingChanges, 1);
    const QString path = SqliteRecordDatabaseOpener::databasePath(folder.path());
    if (meanwhile == Meanwhile::Reopened) {
      std::optional<bool> closed;
      // Closing leaves the database object usable: the next write has to open the file again, and
      // the refusing disk then grants only read access.
      database->close([&closed] { closed = true; });
      waitFor(closed);
    } else if (meanwhile == Meanwhile::LogDeleted) {
      QFile::remove(path + QStringLiteral("-wal"));
      QFile::remove(path + QStringLiteral("-shm"));
    }
    write("b", "3");
    EXPECT_FALSE(store.isSaving());

    disk.setRefusing(false);
    // Only "c" is written now, yet "a" with its value 2 and "b" must arrive with it, since both
    // failed while the disk refused.
    write("c", "4");
    EXPECT_TRUE(store.isSaving()) << name;
    EXPECT_EQ(savingChanges, 2);
    // The store is taken off the database before the test gives up its own reference, so that the
    // reader below looks at the file after the writer is done with it.
    store.initialiseStore(nullptr, {});
    database.reset();
    SqliteRecordWorker reader(path);
    EXPECT_EQ(reader.readAll(),
              (RecordMap{{QStringLiteral("a"), QStringLiteral("2")},
                         {QStringLiteral("b"), QStringLiteral("3")},
                         {QStringLiteral("c"), QStringLiteral("4")},
                         {QStringLiteral("z"), QStringLiteral("written before")}}))
        << name;
  }
}

// A file of a later schema is refused and left byte for byte as it was.
TEST(SqliteRecordDatabase, ANewerSchemaIsRefusedAndLeftUnaltered) {
  QTemporaryDir folder;
  const QString path = SqliteRecordDatabaseOpener::databasePath(folder.path());
  // One version above the current one, with an extra column, stands for a layout this program does
  // not know. Building it from the constant keeps the test valid when the schema version rises.
  const QByteArray newer = QByteArray("PRAGMA user_version = ") +
                           QByteArray::number(SqliteRecordWorker::kSchemaVersion + 1) +
                           "; CREATE TABLE records (key TEXT PRIMARY KEY, value TEXT, extra);"
                           " INSERT INTO records VALUES ('typing-test-history', '[]', 1);";
  ASSERT_EQ(runSql(path, newer.constData()), SQLITE_OK);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The bytes are taken before the opener sees the file, as even a changed journal mode would
  // alter the header.
  const QByteArray before = file.readAll();
  file.close();

  auto [database, error] = openIn(folder.path());
  EXPECT_FALSE(database);
  EXPECT_EQ(error, DatabaseError::NewerVersion);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  // A log file here would mean that the opener had begun to work on the file before refusing it.
  EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
}

// Destroyed with work still queued, the database finishes it (nothing asked for is lost)
// and drops the completions it can no longer deliver.
TEST(SqliteRecordDatabase, DestroyedWithWorkQueuedItFinishesTheWork) {
  QTemporaryDir folder;
  auto [database, error] = openIn(folder.path());
  ASSERT_TRUE(database);
  bool told = false;
  database->commit({{QStringLiteral("a"), QStringLiteral("1")}},
                   [&told](DatabaseResult) { told = true; });
  // No events are processed between the commit and this reset, so the completion cannot have been
  // delivered yet.
  database.reset();
  // Gives a completion that was still posted the chance to run. It must not, because the object it
  // belonged to is gone.
  QCoreApplication::processEvents();
  EXPECT_FALSE(told);
  auto [reopened, reopenError] = openIn(folder.path());
  ASSERT_TRUE(reopened);
  EXPECT_EQ(readAll(*reopened), (RecordMap{{QStringLiteral("a"), QStringLiteral("1")}}));
}

TEST(SqliteRecordDatabase, FailuresCarryTheirReasons) {
  QTemporaryDir folder;
  // A file where the database's folder should be.
  const QString blockedFolder = QDir(folder.path()).filePath(QStringLiteral("not-a-folder"));
  QFile file(blockedFolder);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_EQ(openIn(blockedFolder).second, DatabaseError::DidNotOpen);

  // Another connection holds the file while the table is still to be made.
  const QString path = SqliteRecordDatabaseOpener::databasePath(folder.path());
  // The exclusive transaction keeps the opener from making its table. It has to give up with
  // Blocked within the 10 seconds that waitFor allows, and not wait for the lock without end.
  sqlite3* other = nullptr;
  sqlite3_open(path.toUtf8().constData(), &other);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(openIn(folder.path()).second, DatabaseError::Blocked);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // With the lock released the same folder opens, so the earlier failure left nothing behind that
  // stands in the way.
  EXPECT_TRUE(openIn(folder.path()).first);
}

// The writer commits five records per burst and reports each burst once it is durable.
// Killed at random moments, the file must always open with one whole burst in it: never a
// torn record, never a mix of two bursts, never older than the last burst it reported.
TEST(SqliteRecordDatabase, SurvivesBeingKilledMidWrite) {
  QTemporaryDir folder;
  // A fixed seed repeats the same delays in each run, though where a kill lands in the writer's
  // work still varies with scheduling.
  QRandomGenerator random(20261215);
  int reportedTotal = 0;
  for (int round = 0; round < 30; ++round) {
    QProcess writer;
    writer.start(QStringLiteral(KEYSTREL_RECORD_WRITER), {folder.path()});
    ASSERT_TRUE(writer.waitForStarted());
    // The writer's first output is "open", so the delay starts once its database is open and not
    // while the process is still loading.
    ASSERT_TRUE(writer.waitForReadyRead(10000));
    QThread::msleep(random.bounded(5, 80));
    writer.kill();
    writer.waitForFinished();
    const QList<QByteArray> lines = writer.readAllStandardOutput().split('\n');
    int lastReported = 0;
    for (const QByteArray& line : lines) {
      // Lines that are not numbers, such as "open" and the empty piece after the last line break,
      // are passed over. Bursts count upwards, so the last number is the highest.
      bool number = false;
      const int burst = line.toInt(&number);
      if (number) lastReported = burst;
    }
    reportedTotal += lastReported;

    SqliteRecordWorker reader(SqliteRecordDatabaseOpener::databasePath(folder.path()));
    const std::optional<RecordMap> records = reader.readAll();
    ASSERT_TRUE(records) << "round " << round;
    // A writer killed before its first commit may leave no records. Once a burst was reported, an
    // empty file is a failure.
    if (lastReported == 0 && records->isEmpty()) continue;
    ASSERT_EQ(records->size(), 5) << "round " << round;
    int burst = -1;
    for (const QString& text : *records) {
      // A record reads burst:key:padding|checksum, and the hash covers everything before the bar.
      // A text cut off or mixed with another would not match its own sum.
      const qsizetype bar = text.lastIndexOf(QLatin1Char('|'));
      ASSERT_GT(bar, 0);
      const QString body = text.left(bar);
      EXPECT_EQ(text.mid(bar + 1),
                QString::fromLatin1(
                    QCryptographicHash::hash(body.toUtf8(), QCryptographicHash::Sha1).toHex()));
      // The text before the first colon is the burst number. The first record sets it and the
      // other four must agree, since one commit wrote all five.
      const int recordBurst = body.section(QLatin1Char(':'), 0, 0).toInt();
      if (burst < 0) burst = recordBurst;
      EXPECT_EQ(recordBurst, burst) << "a commit was torn apart";
    }
    // This round's writer began again from burst 1: what it reported must be there.
    EXPECT_GE(burst, lastReported) << "round " << round;
    // The writer starts the next burst only after reporting the last, so at most one commit can be
    // ahead of the output: after a report of 12 the file holds burst 12 or 13.
    EXPECT_LE(burst, lastReported + 1) << "round " << round;
    reader.close();
    // The next writer counts from 1 again, so leftovers from this round would look like a burst
    // far ahead of its reports. The reader is closed before its files are removed.
    for (const char* suffix : {"", "-wal", "-shm"}) {
      QFile::remove(SqliteRecordDatabaseOpener::databasePath(folder.path()) +
                    QString::fromLatin1(suffix));
    }
  }
  // Without this, thirty rounds killed before any commit would pass while proving nothing.
  EXPECT_GT(reportedTotal, 0) << "the writer never got a commit in";
}

// The burst the writer last reported durable, reading what it has printed so far; waits
// until it reports at least `atLeast`.
int reportedBurst(QProcess& writer, int& last, int atLeast) {
  const QDeadlineTimer deadline(20000);
  while (last < atLeast && !deadline.hasExpired()) {
    // Each wait lasts at most a second, so the deadline is checked again even when the writer has
    // gone silent.
    if (!writer.canReadLine() && !writer.waitForReadyRead(1000)) continue;
    // Only whole lines are taken, as half of "12" would read as burst 1.
    while (writer.canReadLine()) {
      bool number = false;
      const int burst = writer.readLine().trimmed().toInt(&number);
      if (number) last = burst;
    }
  }
  return last;
}

// Files taken away from under a running writer: its log and shared memory deleted, or the
// database itself emptied. Every burst it reported durable must be there after it is
// killed, with the record written before it started.
TEST(SqliteRecordDatabase, ReportedWritesSurviveTheirFilesBeingTakenAway) {
  enum class Tamper { DeleteLog, EmptyFile };
  for (const Tamper tamper : {Tamper::DeleteLog, Tamper::EmptyFile}) {
    QTemporaryDir folder;
    const QString path = SqliteRecordDatabaseOpener::databasePath(folder.path());
    {
      // The scope closes this database before the writer starts, so "kept" is on disk and the
      // writer has to load it from there.
      auto [database, error] = openIn(folder.path());
      ASSERT_TRUE(database);
      ASSERT_EQ(commit(*database, {{QStringLiteral("kept"), QStringLiteral("before")}}),
                std::nullopt);
    }
    QProcess writer;
    writer.start(QStringLiteral(KEYSTREL_RECORD_WRITER), {folder.path()});
    ASSERT_TRUE(writer.waitForStarted());
    int last = 0;
    // Five finished bursts make sure that there are committed records to lose before the files are
    // touched.
    ASSERT_GE(reportedBurst(writer, last, 5), 5);
    if (tamper == Tamper::DeleteLog) {
      QFile::remove(path + QStringLiteral("-wal"));
      QFile::remove(path + QStringLiteral("-shm"));
    } else {
      QFile file(path);
      ASSERT_TRUE(file.resize(0));
    }
    const int tamperedAt = last;
    // Twenty more reports show that the writer goes on committing after the tampering. With at
    // least 5 before it, the last report is then 25 or higher.
    ASSERT_GE(reportedBurst(writer, last, tamperedAt + 20), tamperedAt + 20);
    writer.kill();
    writer.waitForFinished();
    reportedBurst(writer, last, 0);

    SqliteRecordWorker reader(path);
    const std::optional<RecordMap> records = reader.readAll();
    const char* name = tamper == Tamper::DeleteLog ? "log deleted" : "file emptied";
    ASSERT_TRUE(records) << name;
    // The writer uses only "key-0" to "key-4", so it never writes this record itself. It can be
    // there only if it was carried through the loss of the files.
    EXPECT_EQ(records->value(QStringLiteral("kept")), QStringLiteral("before")) << name;
    // A missing record gives an empty text and so the number 0, which fails the check below.
    const int stored =
        records->value(QStringLiteral("key-0")).section(QLatin1Char(':'), 0, 0).toInt();
    // The stored burst may be higher, because the writer can commit more before the kill reaches
    // it.
    EXPECT_GE(stored, last) << name;
  }
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A file that cannot be opened gives the same empty bytes as an empty one.
QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(JsonFilePreferenceStorage, AMissingFileIsEmptyAndAnEntryThatIsNotTextIsKept) {
  QTemporaryDir folder;
  const QString path = JsonFilePreferenceStorage::filePath(folder.path());
  JsonFilePreferenceStorage missing(path);
  EXPECT_TRUE(missing.isReadable());
  EXPECT_FALSE(missing.value(QStringLiteral("theme")));

  // The number under "theme" is not a text, so reading it gives nothing, but the file still counts
  // as readable. Removing the other entry rewrites the file, and the number must come through that
  // unchanged.
  writeFile(path, R"({"theme":5,"keystrel-interface":"{}"})");
  JsonFilePreferenceStorage storage(path);
  EXPECT_TRUE(storage.isReadable());
  EXPECT_FALSE(storage.value(QStringLiteral("theme")));
  EXPECT_TRUE(storage.removeValue(QStringLiteral("keystrel-interface")));
  EXPECT_EQ(readFile(path), QByteArray(R"({"theme":5})"));
}

// A file that is not the object of texts it should be is unreadable, not empty: the move
// from it is tried again later, and its bytes are kept before anything replaces it.
TEST(JsonFilePreferenceStorage, ADamagedFileIsUnreadableAndItsBytesAreKept) {
  // Nested deeper than any record may be: not JSON to this program.
  const QByteArray tooDeep =
      "{\"theme\":\"dark\",\"x\":" + QByteArray(65, '[') + QByteArray(65, ']') + "}";
  // In order: an object that is never closed, an array instead of an object, an empty file, stray
  // bytes in front of an object, a byte inside a text that UTF-8 never uses, and arrays nested 65
  // deep.
  for (const QByteArray& damaged :
       {QByteArray("{\"typing-test-history\":\"[1]\""), QByteArray("[\"a\"]"), QByteArray(""),
        QByteArray("\xff\xfe{}"), QByteArray("{\"theme\":\"\xff\"}"), tooDeep}) {
    QTemporaryDir folder;
    const QString path = JsonFilePreferenceStorage::filePath(folder.path());
    writeFile(path, damaged);
    JsonFilePreferenceStorage storage(path);
    EXPECT_FALSE(storage.isReadable()) << damaged.constData();
    EXPECT_TRUE(storage.setValue(QStringLiteral("theme"), QStringLiteral("dark")));
    // A second write after the first has replaced the damaged file with a good one must not set
    // aside another copy.
    EXPECT_TRUE(storage.setValue(QStringLiteral("theme"), QStringLiteral("light")));
    // The name is spelled out here, so a change to where the damaged bytes go would fail the test.
    const QString kept =
        QDir(folder.path()).filePath(QStringLiteral("keystrel-preferences.damaged.json"));
    EXPECT_EQ(readFile(kept), damaged);
    EXPECT_EQ(JsonFilePreferenceStorage(path).value(QStringLiteral("theme")),
              QStringLiteral("light"));
    // Kept once per damaged file: the second write found the file its own.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
  }
}

TEST(JsonFilePreferenceStorage, AnEarlierKeptCopyIsNeverOverwritten) {
  QTemporaryDir folder;
  const QString path = JsonFilePreferenceStorage::filePath(folder.path());
  // Asked while the folder is still empty, this gives the first free name, the one without a
  // number.
  writeFile(JsonFilePreferenceStorage::damagedCopyPath(path), "first");
  // This is not JSON, so the first write has to set it aside. The plain name is taken by then,
  // which leads to the copy ending in -2.
  writeFile(path, "second");
  JsonFilePreferenceStorage storage(path);
  EXPECT_TRUE(storage.setValue(QStringLiteral("theme"), QStringLiteral("dark")));
  EXPECT_EQ(
      readFile(QDir(folder.path()).filePath(QStringLiteral("keystrel-preferences.damaged.json"))),
      QByteArray("first"));
  EXPECT_EQ(
      readFile(QDir(folder.path()).filePath(QStringLiteral("keystrel-preferences.damaged-2.json"))),
      QByteArray("second"));
}

TEST(JsonFilePreferenceStorage, WritesAreKeptAndAFailedWriteChangesOnlyMemory) {
  QTemporaryDir folder;
  const QString path =
      JsonFilePreferenceStorage::filePath(QDir(folder.path()).filePath(QStringLiteral("data")));
  // The "data" folder does not exist yet, so the first write has to make it.
  JsonFilePreferenceStorage storage(path);
  EXPECT_TRUE(storage.setValue(QStringLiteral("theme"), QStringLiteral("dark")));
  EXPECT_TRUE(storage.setValue(QStringLiteral("keystrel-interface"), QStringLiteral("{\"a\":1}")));
  EXPECT_TRUE(storage.removeValue(QStringLiteral("theme")));
  // A second object on the same path reads the file anew, so the checks do not rest on the first
  // one's memory.
  JsonFilePreferenceStorage reread(path);
  EXPECT_FALSE(reread.value(QStringLiteral("theme")));
  EXPECT_EQ(reread.value(QStringLiteral("keystrel-interface")), QStringLiteral("{\"a\":1}"));

  // A file in the way of the folder: nothing can be written there.
  const QString blocked = QDir(folder.path()).filePath(QStringLiteral("blocker"));
  QFile blocker(blocked);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // The path runs through a regular file as if it were a folder, so the write fails whatever
  // rights the user has. The false result reports that, while the value stays available in this
  // object.
  JsonFilePreferenceStorage unwritable(JsonFilePreferenceStorage::filePath(blocked));
  EXPECT_FALSE(unwritable.setValue(QStringLiteral("theme"), QStringLiteral("light")));
  EXPECT_EQ(unwritable.value(QStringLiteral("theme")), QStringLiteral("light"));
}

}  // namespace
}  // namespace keystrel::platform
