// The largest backup the program writes: exporting it from the records and reading it back.

#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

#include "bench/support/full_history.h"
#include "records/backup_file.h"
#include "records/backup_reading.h"
#include "records/record_store.h"
#include "records/storage_keys.h"
#include "support/backup_sections.h"
#include "support/manual_task_queue.h"

namespace {

using namespace keystrel;
using records::Json;

// Every key of every layout with a count of mistakes for every other key.
QString fullLearningRecord() {
  QStringList keys;
  // Runs over printable ASCII without the space, 94 characters. The twelve letters added below
  // bring the list to 106 keys.
  for (char32_t c = U'!'; c <= U'~'; ++c)
    keys.append(QString::fromUcs4(&c, 1));
  for (const char* extra : {"ä", "ö", "ü", "ß", "é", "è", "à", "ç", "ñ", "å", "ø", "æ"})
    keys.append(QString::fromUtf8(extra));
  Json stats = Json::object();
  // Each key lists the 105 others, never itself, which makes 106 × 105 = 11,130 mistake counts in
  // all.
  for (const QString& key : keys) {
    Json mistakes = Json::object();
    for (const QString& other : keys)
      if (other != key) mistakes[other.toStdString()] = 3;
    stats[key.toStdString()] = {{"attempts", 123456}, {"correct", 120000}, {"mistakes", mistakes}};
  }
  Json lessons = Json::object();
  for (int i = 0; i < 120; ++i) {
    lessons[QStringLiteral("lesson-%1").arg(i).toStdString()] = {
        {"stars", 3},
        {"accuracy", 97.25},
        {"completedAt", "2026-03-07T10:00:00.000Z"},
        {"attempts", 12}};
  }
  return records::jsonText(
      {{"version", 1}, {"lessons", lessons}, {"keyStats", stats}, {"achievements", Json::array()}});
}

// A round of each game as its save keeps it.
const char kCatchRound[] =
    R"({"date":"2026-03-07T10:00:00.000Z","score":1000,"accuracy":92.5,"stars":2,)"
    R"("bestStreak":6,"source":"level","levelId":2,"kind":"letters","mode":"practice",)"
    R"("caught":12})";
// The adjacent literals join into one JSON object. Its score is replaced for each round by
// fullGameSave.
const char kRocketFlight[] =
    R"({"date":"2026-03-07T11:00:00.000Z","score":1000,"accuracy":90,"rating":2,)"
    R"("bestStreak":4,"targets":9,"words":0,"starsCollected":3,"distanceKm":1.5,)"
    R"("source":"stage","stageId":1})";

// The two games keep the same shape under different field names, so the names of the ratings and
// of the unlocked level are passed in. The round must be valid JSON, as parse() throws on anything
// else.
QString fullGameSave(const char* ratings, const char* level, const char* round) {
  Json recent = Json::array();
  for (int i = 0; i < 30; ++i) {
    Json entry = Json::parse(round);
    // Gives the thirty rounds scores from 1000 to 1029, so that they are not all identical.
    entry["score"] = 1000 + i;
    recent.push_back(entry);
  }
  Json stars = Json::object();
  // JSON object keys are strings, hence to_string. The ratings run from "1" to "200", matching the
  // unlocked level of 200 written below.
  for (int i = 1; i <= 200; ++i)
    stars[std::to_string(i)] = 3;
  return records::jsonText(
      {{"version", 1}, {level, 200}, {"bestScore", 4321}, {ratings, stars}, {"recent", recent}});
}

// Members are constructed in the order they are declared and destroyed in reverse. The store is
// built from tasks, so tasks has to stay above it.
struct FullRecords {
  testing::ManualTaskQueue tasks;
  records::RecordStore store{tasks};
  records::BackupSections sections = testing::backupSections();

  FullRecords() {
    // The entries are handed over directly with a null database, so no SQLite file is opened and
    // disk speed stays out of the figures.
    store.initialiseStore(
        nullptr,
        {{records::StorageKeys::history, bench::fullHistoryText()},
         {records::StorageKeys::progress, fullLearningRecord()},
         {records::StorageKeys::catchLetter, fullGameSave("stars", "unlockedLevel", kCatchRound)},
         {records::StorageKeys::rocketTyping,
          fullGameSave("stageRatings", "unlockedStage", kRocketFlight)},
         {records::StorageKeys::settings, QStringLiteral("{\"duration\":120}")}});
  }
  // The export time and version are fixed, so the content does not change with the clock from one
  // run to the next.
  QByteArray file() const {
    return *records::backupFileBytes(sections, store, QDateTime::fromMSecsSinceEpoch(0),
                                     QStringLiteral("0.1.0"));
  }
};

void BM_ExportLargestBackup(benchmark::State& state) {
  const FullRecords full;
  // Lives outside the loop so that the counter below can report the size of the last export.
  qint64 size = 0;
  for (auto _ : state) {
    const QByteArray bytes = full.file();
    size = bytes.size();
    benchmark::DoNotOptimize(size);
  }
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_ExportLargestBackup)->Unit(benchmark::kMillisecond);

void BM_ImportLargestBackup(benchmark::State& state) {
  const FullRecords full;
  // Exported once before timing, so the loop measures only the reading and checking of the bytes.
  // The reading is not written back to the store.
  const QByteArray bytes = full.file();
  for (auto _ : state) {
    records::BackupReading reading = records::checkBackupBytes(bytes, full.sections);
    benchmark::DoNotOptimize(reading);
  }
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ImportLargestBackup)->Unit(benchmark::kMillisecond);

}  // namespace

// The stock main is enough here: the store runs on a ManualTaskQueue, so no Qt application or
// event loop is set up.
BENCHMARK_MAIN();
