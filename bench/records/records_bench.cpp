// The record store against the real SQLite file: writes collapsing into one durable
// transaction, committing a full test history, and reading everything back at start-up.

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench/support/full_history.h"
#include "platform/event_loop_task_queue.h"
#include "platform/sqlite_record_database.h"
#include "records/record_store.h"
#include "records/storage_keys.h"

namespace {

using namespace keystrel;

// Turns the callback-style open into a blocking call by running the event loop until the callback
// has fired. The callback captures locals by reference, so the function must not return earlier. A
// QCoreApplication has to exist, which main sees to.
std::shared_ptr<records::RecordDatabase> openDatabase(const QString& folder) {
  platform::SqliteRecordDatabaseOpener opener(folder);
  std::shared_ptr<records::RecordDatabase> database;
  bool done = false;
  opener.open([&](std::shared_ptr<records::RecordDatabase> opened, records::DatabaseResult) {
    database = std::move(opened);
    done = true;
  });
  while (!done)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return database;
}

// Builds the text anew on every call, so callers fetch it outside their timed loops.
QString fullHistory() {
  return bench::fullHistoryText();
}

void BM_ThousandWritesUntilDurable(benchmark::State& state) {
  // Declared first so that it is destroyed last: the directory is removed only after the store has
  // let go of the database inside it.
  QTemporaryDir folder;
  platform::EventLoopTaskQueue tasks;
  records::RecordStore store(tasks);
  store.initialiseStore(openDatabase(folder.path()), {});
  // The last write of every iteration has i = 999, so without the round number each iteration
  // would leave the same text as the one before.
  int round = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      // All thousand writes go to one key and no events are processed between them, which is what
      // lets them collapse into one transaction.
      store.writeRecord(records::StorageKeys::progress,
                        QStringLiteral("{\"round\":%1,\"i\":%2}").arg(round).arg(i));
    }
    bool durable = false;
    // The flag is tested before waiting, so a callback that has already run does not leave the
    // loop sleeping for an event.
    store.waitForWrites([&] { durable = true; });
    while (!durable)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ++round;
  }
}
BENCHMARK(BM_ThousandWritesUntilDurable)->Unit(benchmark::kMillisecond);

void BM_CommitFullHistory(benchmark::State& state) {
  QTemporaryDir folder;
  const std::shared_ptr<records::RecordDatabase> database = openDatabase(folder.path());
  const QString history = fullHistory();
  for (auto _ : state) {
    bool done = false;
    // Goes straight to the database, so the store's collapsing of writes plays no part in this
    // figure.
    database->commit({{records::StorageKeys::history, history}},
                     [&](records::DatabaseResult) { done = true; });
    while (!done)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  // Counts UTF-8 bytes, since QString::size() counts UTF-16 units.
  state.SetBytesProcessed(state.iterations() * history.toUtf8().size());
}
BENCHMARK(BM_CommitFullHistory)->Unit(benchmark::kMillisecond);

void BM_ReadAllAtStartUp(benchmark::State& state) {
  QTemporaryDir folder;
  const std::shared_ptr<records::RecordDatabase> database = openDatabase(folder.path());
  records::RecordEntries full;
  // Puts a full history under every database key, and the commit is waited for before timing, so
  // each read finds all of them.
  for (const QString& key : records::databaseKeys)
    full.append({key, fullHistory()});
  bool committed = false;
  database->commit(full, [&](records::DatabaseResult) { committed = true; });
  while (!committed)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  for (auto _ : state) {
    bool done = false;
    database->readAll([&](std::optional<records::RecordMap> records) {
      benchmark::DoNotOptimize(records);
      done = true;
    });
    while (!done)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}
BENCHMARK(BM_ReadAllAtStartUp)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The waiting loops above need an application object to deliver events, which BENCHMARK_MAIN
  // would not create.
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
