/*
 * Feeds thousands of damaged backup files to the reader to show that it copes with whatever bytes
 * it gets. A valid file with its sections filled is built once, and each round spoils a fresh copy
 * with a few random changes before checking it. The outcome of a single round is not asserted: a
 * crash, an exception or a hang is the failure.
 */
#include <nlohmann/json.hpp>
#include <random>

#include <gtest/gtest.h>

#include "records/backup_reading.h"
#include "support/backup_file_samples.h"
#include "support/backup_sections.h"

namespace keystrel::records {
namespace {

// A file with every section filled, so mutations reach every owner's repair.
QByteArray fullBackup() {
  Json file = testing::sampleBackup();
  Json& progress = file["progress"];
  for (int i = 0; i < 4; ++i)
    progress["typingHistory"].push_back(testing::sampleResult(QString::number(i), i + 2));
  progress["learning"] = {
      {"version", 1},
      {"lessons",
       {{"home-row",
         {{"stars", 3},
          {"accuracy", 97.5},
          {"completedAt", "2026-03-07T10:00:00Z"},
          {"attempts", 2}}}}},
      {"keyStats", {{"a", {{"attempts", 10}, {"correct", 9}, {"mistakes", {{"s", 1}}}}}}},
      {"achievements", {"first"}},
      {"checkpoint",
       {{"lessonId", "top-row"},
        {"exerciseIndex", 2},
        {"keystrokes", 40},
        {"errors", 2},
        {"keyStats", Json::object()},
        {"savedAt", "2026-03-07T10:00:00Z"}}}};
  progress["catchTheLetter"] = {{"version", 1},
                                {"unlockedLevel", 3},
                                {"bestScore", 12},
                                {"stars", {{"1", 3}}},
                                {"recent", {{{"date", "2026-03-07T10:00:00Z"}, {"score", 4}}}}};
  progress["rocketTyping"] = {{"version", 1}, {"unlockedStage", 2}, {"stageRatings", {{"1", 2}}}};
  progress["testSettings"] = {{"duration", 120}, {"textDifficulty", "hard"}, {"sound", false}};
  return testing::bytesOf(file);
}

const QByteArray kPieces[] = {"[",
                              "]",
                              "{",
                              "}",
                              ",",
                              ":",
                              "\"",
                              "null",
                              "-",
                              "1e308",
                              "1e999",
                              "-0",
                              "18446744073709551616",
                              "\\u0000",
                              "\\ud800",
                              "\xff",
                              " "};

// Whatever the bytes, reading refuses or repairs: no crash, no exception, no hang. The seed
// is fixed so a failure repeats.
TEST(BackupMutation, NoMutationOfAValidFileCrashesTheReader) {
  const QByteArray valid = fullBackup();
  const BackupSections sections = testing::backupSections();
  // The generator gives the same numbers everywhere, but the standard leaves the distribution's
  // method open. A failure therefore repeats with the same standard library and may not with
  // another.
  std::mt19937 random(20260307);
  // Gives 0 to n - 1, so n must be at least 1. The mutation loop stops once the bytes are empty,
  // because there would be no position left to pick.
  const auto below = [&random](qsizetype n) {
    return static_cast<qsizetype>(std::uniform_int_distribution<qsizetype>(0, n - 1)(random));
  };
  int accepted = 0;
  for (int round = 0; round < 3000; ++round) {
    QByteArray bytes = valid;
    // One to four changes, applied on top of each other.
    const int mutations = 1 + static_cast<int>(below(4));
    for (int m = 0; m < mutations && !bytes.isEmpty(); ++m) {
      const qsizetype at = below(bytes.size());
      switch (below(5)) {
        case 0:  // a flipped bit
          bytes[at] = static_cast<char>(bytes[at] ^ (1 << below(8)));
          break;
        case 1:  // cut short
          // A position of 0 leaves nothing, which ends the mutations of this round and hands the
          // reader an empty file.
          bytes.truncate(at);
          break;
        case 2:  // a piece of JSON put in
          bytes.insert(at, kPieces[below(std::size(kPieces))]);
          break;
        case 3:  // a value wrapped deep in lists
          bytes.insert(at, QByteArray(below(80), '['));
          break;
        default:  // a run of bytes removed
          // The length may reach past the end; remove() then takes just what is there.
          bytes.remove(at, below(40));
          break;
      }
    }
    const BackupReading reading = checkBackupBytes(bytes, sections);
    if (std::holds_alternative<RestorePlan>(reading)) ++accepted;
  }
  // Some mutations land where the repair takes them in.
  EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace keystrel::records
