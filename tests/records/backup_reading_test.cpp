/*
 * Checks which backup bytes are accepted, which refusal the others get, and what the plan made
 * from an accepted file holds. A case is either raw text or the sample file altered as JSON and
 * turned into bytes, and it goes to checkBackupBytes with the list from sections(). The answer is
 * a variant: a BackupRefusal, read through refusalOf, or a RestorePlan, read through planOf. The
 * first test covers the order of the checks, where an earlier one hides those after it; the others
 * look at duplicates, limits, repair counts and the texts that a plan writes.
 */
#include "records/backup_reading.h"

#include <functional>
#include <nlohmann/json.hpp>

#include <QTimeZone>

#include <gtest/gtest.h>

#include "course/learning_record.h"
#include "records/backup_file.h"
#include "records/backup_section.h"
#include "support/backup_file_samples.h"
#include "support/backup_sections.h"

namespace keystrel::records {
namespace {

using testing::bytesOf;
using testing::sampleBackup;
using testing::sampleResult;

// Made on first use: the storage keys it names are constants of another file.
const BackupSections& sections() {
  // A namespace-scope object could be built before those constants, since C++ fixes no
  // initialisation order between source files. A function-local static waits for the first call,
  // which comes from a running test.
  static const BackupSections made = testing::backupSections();
  return made;
}

// An accepted file gives no value, so one comparison with an optional covers both outcomes:
// std::nullopt stands for a plan, and a wrong refusal shows up as a mismatch.
std::optional<BackupRefusal> refusalOf(const BackupReading& reading) {
  if (const BackupRefusal* refusal = std::get_if<BackupRefusal>(&reading)) return *refusal;
  return std::nullopt;
}

// For tests that need an accepted file. A refusal is recorded as a test failure and answered with
// a default plan, because std::get on a variant that holds the refusal would throw.
RestorePlan planOf(const Json& file) {
  const BackupReading reading = checkBackupBytes(bytesOf(file), sections());
  EXPECT_EQ(refusalOf(reading), std::nullopt);
  return std::holds_alternative<RestorePlan>(reading) ? std::get<RestorePlan>(reading)
                                                      : RestorePlan{};
}

// Each call edits its own copy of the sample, so no case sees the change of another. The change
// runs before the return, so a lambda may capture the caller's locals by reference.
Json changed(const std::function<void(Json&)>& change) {
  Json file = sampleBackup();
  change(file);
  return file;
}

// A depth of 3 gives [[[]]]: the innermost list is empty and counts as a level itself.
QByteArray nestedLists(int depth) {
  return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// The object has one field more than `fields`, because format comes first: wideObject(999) holds
// 1000 fields. The right format name takes that one past the format check, so its refusal is
// Malformed and not OtherFormat.
QByteArray wideObject(int fields) {
  QByteArray text = "{\"format\":\"keystrel-desktop-progress\"";
  // The names f0, f1 and so on all differ, so the number of fields does not depend on how repeated
  // names are treated.
  for (int i = 0; i < fields; ++i)
    text += ",\"f" + QByteArray::number(i) + "\":0";
  return text + '}';
}

// The file padded with spaces inside its outer object to exactly `size` bytes.
QByteArray paddedTo(qint64 size) {
  QByteArray bytes = bytesOf(sampleBackup());
  // Index 1 is just after the opening brace, where JSON allows white space, so the padding changes
  // the size and not the content. The size asked for must not be below that of the sample, or the
  // result is longer than asked.
  bytes.insert(1, QByteArray(size - bytes.size(), ' '));
  return bytes;
}

// Each row pairs bytes with the refusal expected, std::nullopt meaning accepted. Some rows show
// which check wins: the web site's export has formatVersion 9 and is still WebsiteExport, not
// NewerVersion. A version counts by its value, so 1.0 passes as 1 and 2.0 is newer like 2, while
// 1.5 and the text "1" are Malformed. The limits on size, depth and width are each tested at the
// last value allowed and at the one after it.
TEST(ReadBackupFile, EveryCheckInOrder) {
  // Captured by reference in the last row, where a default learning record has to count as nothing
  // to restore.
  const Json defaultLearning = course::LearningRecord{}.toJson();
  struct Case {
    const char* what;
    QByteArray bytes;
    std::optional<BackupRefusal> refusal;
  } cases[] = {
      {"the file as written", bytesOf(sampleBackup()), std::nullopt},
      {"exactly the limit", paddedTo(kBackupSizeLimit), std::nullopt},
      {"one byte more", paddedTo(kBackupSizeLimit + 1), BackupRefusal::TooLarge},
      {"not UTF-8", QByteArray("{\"a\":\"\xff\xfe\"}"), BackupRefusal::Unreadable},
      {"white space", QByteArray(" \n\t\r\n"), BackupRefusal::Empty},
      {"nothing", QByteArray(), BackupRefusal::Empty},
      {"cut short", bytesOf(sampleBackup()).left(80), BackupRefusal::NotJson},
      {"64 levels deep", nestedLists(64), BackupRefusal::OtherFormat},
      {"65 levels deep", nestedLists(65), BackupRefusal::NotJson},
      {"a million levels deep", nestedLists(1'000'000), BackupRefusal::NotJson},
      {"an object of 1000 fields", wideObject(999), BackupRefusal::Malformed},
      {"an object of 1001 fields", wideObject(1000), BackupRefusal::NotJson},
      {"the web site's export", bytesOf({{"format", "keystrel-data-export"}, {"formatVersion", 9}}),
       BackupRefusal::WebsiteExport},
      {"a list", bytesOf(Json::array({sampleBackup()})), BackupRefusal::OtherFormat},
      {"another format", bytesOf(changed([](Json& f) { f["format"] = "something-else"; })),
       BackupRefusal::OtherFormat},
      {"no format", bytesOf(changed([](Json& f) { f.erase("format"); })),
       BackupRefusal::OtherFormat},
      {"formatVersion 2", bytesOf(changed([](Json& f) { f["formatVersion"] = 2; })),
       BackupRefusal::NewerVersion},
      {"formatVersion 2.0", bytesOf(changed([](Json& f) { f["formatVersion"] = 2.0; })),
       BackupRefusal::NewerVersion},
      {"formatVersion 1.0", bytesOf(changed([](Json& f) { f["formatVersion"] = 1.0; })),
       std::nullopt},
      {"formatVersion 1.5", bytesOf(changed([](Json& f) { f["formatVersion"] = 1.5; })),
       BackupRefusal::Malformed},
      {"formatVersion \"1\"", bytesOf(changed([](Json& f) { f["formatVersion"] = "1"; })),
       BackupRefusal::Malformed},
      // Past the largest double: the reader refuses it rather than guess at a value.
      {"formatVersion 1e400",
       QString::fromUtf8(bytesOf(sampleBackup()))
           .replace(QStringLiteral("\"formatVersion\": 1"),
                    QStringLiteral("\"formatVersion\": 1e400"))
           .toUtf8(),
       BackupRefusal::NotJson},
      {"an extra top-level field", bytesOf(changed([](Json& f) { f["extra"] = true; })),
       BackupRefusal::Malformed},
      {"a missing section name", bytesOf(changed([](Json& f) { f["progress"].erase("learning"); })),
       BackupRefusal::Malformed},
      {"an extra section", bytesOf(changed([](Json& f) { f["progress"]["theme"] = nullptr; })),
       BackupRefusal::Malformed},
      {"a section as text", bytesOf(changed([](Json& f) { f["progress"]["learning"] = "{}"; })),
       BackupRefusal::Malformed},
      {"the history as an object",
       bytesOf(changed([](Json& f) { f["progress"]["typingHistory"] = Json::object(); })),
       BackupRefusal::Malformed},
      {"the settings as a list",
       bytesOf(changed([](Json& f) { f["progress"]["testSettings"] = Json::array(); })),
       BackupRefusal::Malformed},
      {"progress as a list", bytesOf(changed([](Json& f) { f["progress"] = Json::array(); })),
       BackupRefusal::Malformed},
      {"appVersion a number", bytesOf(changed([](Json& f) { f["appVersion"] = 1; })),
       BackupRefusal::Malformed},
      {"exportedAt minutes and Z",
       bytesOf(changed([](Json& f) { f["exportedAt"] = "2026-03-07T14:05Z"; })), std::nullopt},
      {"exportedAt minutes without a zone",
       bytesOf(changed([](Json& f) { f["exportedAt"] = "2026-03-07T14:05"; })),
       BackupRefusal::Malformed},
      {"exportedAt with an offset and a long fraction", bytesOf(changed([](Json& f) {
         // Twelve digits of fraction and an offset are both accepted, although an export writes
         // three digits and Z. What the format insists on is a time of day and a zone.
         f["exportedAt"] = "2026-03-07T14:05:09.123456789012+01:00";
       })),
       std::nullopt},
      {"exportedAt a date alone", bytesOf(changed([](Json& f) { f["exportedAt"] = "2026-03-07"; })),
       BackupRefusal::Malformed},
      {"exportedAt an impossible day",
       bytesOf(changed([](Json& f) { f["exportedAt"] = "2026-02-30T10:00:00Z"; })),
       BackupRefusal::Malformed},
      {"exportedAt a number", bytesOf(changed([](Json& f) { f["exportedAt"] = 1; })),
       BackupRefusal::Malformed},
      {"every section null",
       bytesOf(changed([](Json& f) { f["progress"]["typingHistory"] = nullptr; })),
       BackupRefusal::NothingToRestore},
      {"every section empty or default", bytesOf(changed([&](Json& f) {
         // None of these sections is null, yet none brings anything back: the history holds one
         // object without fields, and the others are empty or at their defaults. If a section
         // counted as content merely by not being null, this file could replace real progress with
         // nothing.
         f["progress"] = {{"typingHistory", Json::array({Json::object()})},
                          {"learning", defaultLearning},
                          {"catchTheLetter", Json::object()},
                          {"rocketTyping", {{"version", 1}, {"unlockedStage", 1}}},
                          {"testSettings", {{"duration", 60}, {"sound", true}}}};
       })),
       BackupRefusal::NothingToRestore},
  };
  // All rows share one expectation, so the name in the failure text is what tells them apart.
  for (const Case& c : cases) {
    EXPECT_EQ(refusalOf(checkBackupBytes(c.bytes, sections())), c.refusal) << c.what;
  }
}

// The sample already holds a result with the id a, made with 1. The one added here has the same id
// and is newer, but the position in the file decides and not the age, so the first stays.
TEST(ReadBackupFile, TheFirstOfTwoResultsWithOneIdStays) {
  Json second = sampleResult(QStringLiteral("a"), 2);
  const RestorePlan plan = planOf(changed([&](Json& f) {
    f["progress"]["typingHistory"].push_back(second);
    f["progress"]["typingHistory"].push_back(sampleResult(QStringLiteral("b"), 3));
  }));
  EXPECT_EQ(plan.counts.duplicates, 1);
  // Section 0 is the typing history. It is parsed again because the plan holds the text to be
  // stored, not JSON values.
  const Json kept = parseJsonText(*plan.sections[0].text).value();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[1], sampleResult(QStringLiteral("a"), 1));  // newest first: b, then the first a
  // A duplicate left out is counted in duplicates alone, not as a repair of its section too.
  EXPECT_TRUE(plan.counts.adjustments.isEmpty());
}

// The results are written oldest first, 0 to 249, so keeping the first 200 of the file would fail
// here. The newest 200 are 249 down to 50, which leaves 50 over the cap.
TEST(ReadBackupFile, TheNewestTwoHundredResultsAreKept) {
  const RestorePlan plan = planOf(changed([](Json& f) {
    Json& history = f["progress"]["typingHistory"];
    history = Json::array();
    for (int i = 0; i < 250; ++i)
      history.push_back(sampleResult(QString::number(i), i));
  }));
  EXPECT_EQ(plan.counts.overCap, 50);
  const Json kept = parseJsonText(*plan.sections[0].text).value();
  ASSERT_EQ(kept.size(), 200u);
  EXPECT_EQ(kept.front()["id"], "249");
  EXPECT_EQ(kept.back()["id"], "50");
}

// The numbers of an adjustment are, in order, entries dropped, entries or records repaired,
// entries over a limit, and that limit. For the typing tests "junk" and the result with a wpm of
// "fast" are dropped, which makes 2, and the one with an extra field is repaired, which makes 1.
TEST(ReadBackupFile, EachSectionsRepairIsCountedUnderItsLabel) {
  const RestorePlan plan = planOf(changed([](Json& f) {
    Json history = Json::array(
        {sampleResult(QStringLiteral("a"), 1), "junk", sampleResult(QStringLiteral("b"), 2)});
    history[2]["extra"] = 1;  // kept without it
    history.push_back(sampleResult(QStringLiteral("c"), 3));
    history[3]["wpm"] = "fast";
    f["progress"]["typingHistory"] = history;
    // Lesson b is not an object and is dropped; c is kept with its stars of 7 repaired. A keyStats
    // that is text counts as one repair of the whole learning record, and the number and the null
    // among the achievements are two dropped entries.
    f["progress"]["learning"] = {{"lessons",
                                  {{"a",
                                    {{"stars", 3},
                                     {"accuracy", 98},
                                     {"completedAt", "2026-03-07T10:00:00.000Z"},
                                     {"attempts", 1}}},
                                   {"b", "junk"},
                                   {"c",
                                    {{"stars", 7},
                                     {"accuracy", 98},
                                     {"completedAt", "2026-03-07T10:00:00.000Z"},
                                     {"attempts", 1}}}}},
                                 {"keyStats", "not an object"},
                                 {"checkpoint", {{"lessonId", ""}}},
                                 {"achievements", {"first", 2, "third", nullptr}}};
    Json rounds = Json::array();
    // These 33 rounds and the one inserted in front make 34. That one is dropped, 33 are left, and
    // a limit of 30 puts 3 over it.
    for (int i = 0; i < 33; ++i)
      rounds.push_back({{"date", "2026-03-07T10:00:00.000Z"},
                        {"score", i},
                        {"accuracy", 50},
                        {"stars", 1},
                        {"bestStreak", 2},
                        {"source", "level"},
                        {"levelId", 1},
                        {"kind", "letters"},
                        {"mode", "practice"},
                        {"caught", 3}});
    rounds.insert(rounds.begin(), {{"score", 1}});  // no date
    // The insertion moved the former first round to index 1. Its score is repaired and the round
    // stays.
    rounds[1]["score"] = -4;
    f["progress"]["catchTheLetter"] = {{"version", 1},
                                       {"unlockedLevel", 2},
                                       {"bestScore", 10},
                                       {"stars", {{"1", 3}, {"2", 9}}},
                                       {"recent", rounds}};
    f["progress"]["testSettings"] = {{"duration", 61}, {"sound", false}};
  }));
  // The order is compared as well: sections come in the order of the file, and within a section
  // the adjustments of its parts come before the one for the whole record.
  const QList<RepairAdjustment> expected{
      {QStringLiteral("Typing tests"), 2, 1, 0, 0},
      {QStringLiteral("Lessons"), 1, 1, 0, 0},
      {QStringLiteral("Lesson in progress"), 1, 0, 0, 0},
      {QStringLiteral("Achievements"), 2, 0, 0, 0},
      {QStringLiteral("Lessons and key accuracy record"), 0, 1, 0, 0},
      {QStringLiteral("Catch the Letter level stars"), 1, 0, 0, 0},
      {QStringLiteral("Catch the Letter rounds"), 1, 1, 3, 30},
      // The save's fields the file leaves out are filled in.
      {QStringLiteral("Catch the Letter record"), 0, 1, 0, 0},
      {QStringLiteral("Test settings"), 0, 1, 0, 0},
  };
  EXPECT_EQ(plan.counts.adjustments, expected);
  EXPECT_EQ(plan.counts.duplicates, 0);
  // The three rounds over their limit appear in the adjustments only; overCap is about typing
  // results.
  EXPECT_EQ(plan.counts.overCap, 0);
  EXPECT_EQ(plan.exportedAt, QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9, 120), QTimeZone::utc()));
  EXPECT_EQ(plan.appVersion, QStringLiteral("0.1.0"));
}

// The plan writes every key: a null section deletes its record.
TEST(ReadBackupFile, ThePlansValuesFollowTheRestoredKeys) {
  const RestorePlan plan = planOf(changed([](Json& f) {
    f["progress"]["testSettings"] = {{"duration", 120}};
  }));
  const QList<std::optional<QString>> values = plan.values();
  ASSERT_EQ(values.size(), 5);
  EXPECT_TRUE(values[0].has_value());
  EXPECT_EQ(values[1], std::nullopt);
  EXPECT_EQ(values[2], std::nullopt);
  EXPECT_EQ(values[3], std::nullopt);
  // The exact text matters: fields the file leaves out are filled with defaults, in a fixed order
  // and without spaces, while the given duration of 120 is kept.
  EXPECT_EQ(values[4], QStringLiteral("{\"duration\":120,\"customDuration\":300,\"textDifficulty\":"
                                      "\"mixed\",\"showKeyboard\":true,\"showHandGuide\":true,"
                                      "\"colorKeys\":true,\"sound\":true}"));
}

}  // namespace
}  // namespace keystrel::records
