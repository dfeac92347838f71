/*
 * Runs the program's own backup sections through a full export, wipe and restore, and checks the
 * texts that describe saved records to the learner. realRecords builds one set of stored texts by
 * passing each record through its owner's normalise and toJson, and the tests share that set. The
 * fixture joins an in-memory store, backup folder, clock and random source to a Backups object, so
 * nothing touches the disk. Work on the store is queued, so the round trip calls tasks.runAll
 * before it looks at the database or at the restore's outcome.
 */
#include "progress/backup_sections.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "course/learning_record.h"
#include "games/catch_save.h"
#include "games/rocket_save.h"
#include "progress/data_summaries.h"
#include "records/backup_reading.h"
#include "records/backups.h"
#include "records/storage_keys.h"
#include "support/backup_file_samples.h"
#include "support/fixed_wall_clock.h"
#include "support/memory_backup_folder.h"
#include "support/memory_records.h"
#include "support/sequence_random.h"
#include "typing/test_history.h"
#include "typing/test_settings.h"

namespace keystrel::progress {
namespace {

using records::Json;
namespace Keys = records::StorageKeys;

// The score of 40 equals the bestScore of the save this round goes into, and level 2 lies within
// its three unlocked levels, so the save agrees with itself.
const char kRound[] = R"({"date":"2026-03-07T10:00:00.000Z","score":40,"accuracy":92.5,"stars":2,)"
                      R"("bestStreak":6,"source":"level","levelId":2,"kind":"letters",)"
                      R"("mode":"practice","caught":12})";
const char kFlight[] = R"({"date":"2026-03-07T11:00:00.000Z","score":55,"accuracy":90,"rating":2,)"
                       R"("bestStreak":4,"targets":9,"words":0,"starsCollected":3,)"
                       R"("distanceKm":1.5,"source":"stage","stageId":1})";

// Each record as its owner writes it, with something in every part a backup keeps.
records::RecordMap realRecords() {
  // The round trip compares text exactly, so each record must already be in the form its owner
  // writes. Hand-written JSON stored as it stands could differ in key order or number format and
  // fail the comparison for no real reason.
  const Json history =
      typing::TestHistory::normalise(Json::array({testing::sampleResult(QStringLiteral("b"), 9),
                                                  testing::sampleResult(QStringLiteral("a"), 3)}))
          .toJson();
  const Json learning =
      course::LearningRecord::normalise(
          Json::parse(R"({"version":1,"lessons":{"home-row":{"stars":2,"accuracy":88.5,)"
                      R"("completedAt":"2026-03-07T10:00:00.000Z","attempts":3}},)"
                      R"("keyStats":{"a":{"attempts":30,"correct":27,"mistakes":{"s":3}}},)"
                      R"("achievements":["first-lesson"]})"))
          .toJson();
  Json catchSave = Json::parse(R"({"unlockedLevel":3,"bestScore":40,"totalGames":2,)"
                               R"("stars":{"1":3,"2":2}})");
  // The round is parsed before it is added, so it is stored as an object in the list and not as a
  // quoted string.
  catchSave["recent"] = Json::array({Json::parse(kRound)});
  Json rocketSave =
      Json::parse(R"({"unlockedStage":2,"bestScore":55,"totalGames":1,"stageRatings":{"1":2}})");
  rocketSave["recent"] = Json::array({Json::parse(kFlight)});
  // The changed length and text difficulty show up later as "2 minutes, hard text", since 120 is
  // in seconds. Were they left at their defaults, the preview and the summary would say so
  // instead.
  typing::TestSettings settings;
  settings.duration = 120;
  settings.textDifficulty = typing::TextDifficulty::Hard;
  settings.sound = false;
  return {
      {Keys::history, records::jsonText(history)},
      {Keys::progress, records::jsonText(learning)},
      {Keys::catchLetter, records::jsonText(games::CatchSave::normalise(catchSave).toJson())},
      {Keys::rocketTyping, records::jsonText(games::RocketSave::normalise(rocketSave).toJson())},
      {Keys::settings, records::jsonText(settings.toJson())}};
}

// The base class supplies store, storedValues, tasks and database. The folder, clock and random
// source are declared before backups because members are initialised in order of declaration, and
// its constructor is handed all three.
class ProgramBackupsTest : public ::testing::Test, protected testing::MemoryRecords {
 protected:
  testing::MemoryBackupFolder folder;
  testing::FixedWallClock clock;
  testing::SequenceRandom random{{1, 2, 3, 4}};
  records::Backups backups{store, storedValues, backupSections(),       folder,
                           clock, random,       QStringLiteral("0.1.0")};
};

// What a backup takes from this computer's records, a restore puts back to the letter.
TEST_F(ProgramBackupsTest, ABackupOfRealRecordsRestoresThemExactly) {
  const records::RecordMap before = realRecords();
  for (auto it = before.begin(); it != before.end(); ++it)
    store.writeRecord(it.key(), it.value());
  // Finishes the queued writes before the export starts.
  tasks.runAll();
  const std::optional<records::SavedBackup> saved = backups.exportBackup();
  ASSERT_TRUE(saved);

  // Writing no value removes the record. The assertion after the queue has run proves the database
  // is empty, so a record left over from the setup cannot pass for a restored one.
  for (const QString& key : records::restoredKeys)
    store.writeRecord(key, std::nullopt);
  tasks.runAll();
  ASSERT_TRUE(database->data.isEmpty());

  // The file is read back from the folder under the name the export reported, which also checks
  // that the two agree.
  testing::MemoryChosenFile file(folder.files.value(saved->fileName));
  const records::BackupReading reading = backups.readBackupFile(file);
  ASSERT_TRUE(std::holds_alternative<records::RestorePlan>(reading));
  const records::RestorePlan& plan = std::get<records::RestorePlan>(reading);
  // A backup the program has just written needs nothing changed on the way back in.
  EXPECT_TRUE(plan.counts.adjustments.isEmpty());
  // Stays empty until the restore reports, so a callback that is not called by the end of runAll
  // fails the assertion below. The lambda holds a reference to it, so it must outlive the queued
  // work.
  std::optional<records::RestoreStatus> status;
  backups.restoreFromPlan(plan, [&status](records::RestoreStatus s) { status = s; });
  tasks.runAll();
  ASSERT_EQ(status, records::RestoreStatus::Applied);
  // Both sides are compared: what the store answers and what reached the database. A restore that
  // updated just one of them would fail here.
  for (const QString& key : records::restoredKeys) {
    EXPECT_EQ(store.readRecord(key), before.value(key)) << key.toStdString();
    EXPECT_EQ(database->data.value(key), before.value(key)) << key.toStdString();
  }
}

TEST_F(ProgramBackupsTest, ThePreviewSetsThisComputerBesideTheFile) {
  // Just this record is written, so the other rows show this computer as empty. The preview is
  // expected to show it although the queued tasks have not been run.
  store.writeRecord(Keys::catchLetter, realRecords().value(Keys::catchLetter));
  // std::get throws if the sample is not accepted as a restore plan, which ends the test at once.
  const records::RestorePlan plan = std::get<records::RestorePlan>(
      records::checkBackupBytes(testing::bytesOf(testing::sampleBackup()), backupSections()));
  // Each row holds a label, what this computer has now, and what the file has.
  const QList<records::PreviewRow> expected{
      {QStringLiteral("Typing tests"), QStringLiteral("0"), QStringLiteral("1")},
      {QStringLiteral("Lessons completed"), QStringLiteral("0"), QStringLiteral("0")},
      {QStringLiteral("Keys practised"), QStringLiteral("0"), QStringLiteral("0")},
      {QStringLiteral("Lesson in progress"), QStringLiteral("None"), QStringLiteral("None")},
      {QStringLiteral("Catch the Letter"), QStringLiteral("Level 3 unlocked, best score 40"),
       QStringLiteral("Not played")},
      {QStringLiteral("Rocket Typing"), QStringLiteral("Not played"), QStringLiteral("Not played")},
      {QStringLiteral("Test settings"), QStringLiteral("The defaults"),
       QStringLiteral("The defaults")},
  };
  EXPECT_EQ(backups.previewTable(plan), expected);

  // With the settings stored as well, the last row's middle column changes from the defaults to a
  // description of them.
  store.writeRecord(Keys::settings, realRecords().value(Keys::settings));
  EXPECT_EQ(backups.previewTable(plan).last().now, QStringLiteral("2 minutes, hard text"));
}

TEST(DataSummaries, SayWhatEachRecordHoldsAndWhetherItIsEmpty) {
  const records::RecordMap real = realRecords();
  // value() throws on text that does not parse, so a broken sample stops the test here and is not
  // summarised as an empty record.
  const auto parsed = [&real](const QString& key) {
    return records::parseJsonText(real.value(key)).value();
  };
  struct Case {
    RecordSummary summary;
    RecordSummary expected;
  };
  typing::TestSettings stamped;
  stamped.updatedAt = QStringLiteral("2026-03-07T10:00:00.000Z");
  course::LearningRecord onlyAchievement;
  onlyAchievement.achievements = {QStringLiteral("first-lesson")};
  // The flag beside each text is true when the record holds nothing to clear. The catch save gives
  // "2 rounds" from its totalGames of 2, although its recent list holds a single round.
  const Case cases[] = {
      {historySummary(typing::TestHistory::normalise(parsed(Keys::history))),
       {QStringLiteral("2 results"), false}},
      {historySummary(typing::TestHistory::normalise(Json::array())),
       {QStringLiteral("0 results"), true}},
      {learningSummary(course::LearningRecord::normalise(parsed(Keys::progress))),
       {QStringLiteral("1 lesson finished, 1 key measured"), false}},
      {learningSummary(course::LearningRecord{}),
       {QStringLiteral("0 lessons finished, 0 keys measured"), true}},
      // An achievement alone is something to clear.
      {learningSummary(onlyAchievement),
       {QStringLiteral("0 lessons finished, 0 keys measured"), false}},
      {catchSummary(games::CatchSave::normalise(parsed(Keys::catchLetter))),
       {QStringLiteral("Level 3 unlocked, 2 rounds"), false}},
      {catchSummary(games::CatchSave{}), {QStringLiteral("Not played yet"), true}},
      {rocketSummary(games::RocketSave::normalise(parsed(Keys::rocketTyping))),
       {QStringLiteral("Stage 2 unlocked, 1 flight"), false}},
      {rocketSummary(games::RocketSave{}), {QStringLiteral("Not played yet"), true}},
      {settingsSummary(typing::TestSettings::normalise(parsed(Keys::settings))),
       {QStringLiteral("Test length, text and practice aids"), false}},
      // Saving the defaults once stamps them, and they are still the defaults.
      {settingsSummary(stamped), {QStringLiteral("Using the defaults"), true}},
  };
  // The cases have no names, so the expected text is printed to show which one failed.
  for (const Case& c : cases)
    EXPECT_EQ(c.summary, c.expected) << c.expected.text.toStdString();
}

}  // namespace
}  // namespace keystrel::progress
