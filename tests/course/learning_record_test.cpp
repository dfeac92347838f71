/*
 * Checks how stored progress is read from JSON into a LearningRecord and written back. Reading
 * does not fail on bad data: normalise() drops the entries it cannot use and clamps or rounds the
 * numbers it can, so one bad value does not cost the rest of the record. Writing gives a form that
 * reads back as an equal record, including the order of the keys. The checkpoint helpers start
 * from one valid checkpoint and change a single field, so a dropped checkpoint can have only that
 * cause.
 */
#include "course/learning_record.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "course/course_position.h"
#include "course/lesson_catalogue.h"

namespace keystrel::course {
namespace {

using records::Json;

// Comes back from a record character for character, so the milliseconds and the Z have to be kept.
const char* kSavedAt = "2026-12-14T08:51:03.120Z";

Json withCheckpoint(Json checkpoint) {
  return Json{{"checkpoint", std::move(checkpoint)}};
}

// Valid in every field. The cases below depend on its 40 keystrokes: 41 errors are one too many.
Json goodCheckpoint() {
  return Json{{"lessonId", "home-row"},     {"exerciseIndex", 2}, {"keystrokes", 40}, {"errors", 3},
              {"keyStats", Json::object()}, {"savedAt", kSavedAt}};
}

// Assigning through the field name replaces the value if the name matches one in goodCheckpoint();
// any other name would add a field and leave the checkpoint valid.
Json checkpointWith(const char* field, Json value) {
  Json checkpoint = goodCheckpoint();
  checkpoint[field] = std::move(value);
  return withCheckpoint(checkpoint);
}

struct DroppedCase {
  const char* name;
  Json stored;
};

void PrintTo(const DroppedCase& c, std::ostream* out) {
  *out << c.name;
}

class RecordReadAsDefaultTest : public ::testing::TestWithParam<DroppedCase> {};

// Comparing with a default record shows that the bad part is gone and also that nothing else was
// put in its place.
TEST_P(RecordReadAsDefaultTest, DropsWhatCannotBeRead) {
  EXPECT_EQ(LearningRecord::normalise(GetParam().stored), LearningRecord{});
}

// Numbers given as text, such as "3" or "40", are not converted. A lesson needs its accuracy and a
// key its correct count, or the entry is dropped. A checkpoint goes as a whole when one of these
// fields is bad, and its index must be a whole number of at least 1. In these braces, a list made
// up of pairs that start with text becomes a JSON object.
INSTANTIATE_TEST_SUITE_P(
    Normalising, RecordReadAsDefaultTest,
    ::testing::Values(
        DroppedCase{"Null", Json()}, DroppedCase{"List", Json::array({1, 2})},
        DroppedCase{"Text", Json("progress")},
        DroppedCase{"FieldsOfTheWrongKind", Json{{"lessons", Json::array()},
                                                 {"keyStats", "a"},
                                                 {"achievements", Json::object()},
                                                 {"checkpoint", Json::array()}}},
        DroppedCase{"StarsAsText",
                    Json{{"lessons", {{"home-row", {{"stars", "3"}, {"accuracy", 90}}}}}}},
        DroppedCase{"LessonWithoutAccuracy", Json{{"lessons", {{"home-row", {{"stars", 3}}}}}}},
        DroppedCase{"KeyWithoutCorrect", Json{{"keyStats", {{"a", {{"attempts", 3}}}}}}},
        DroppedCase{"ErrorsAboveKeystrokes", checkpointWith("errors", 41)},
        DroppedCase{"FirstExercise", checkpointWith("exerciseIndex", 0)},
        DroppedCase{"FractionalExercise", checkpointWith("exerciseIndex", 1.5)},
        DroppedCase{"UnparsableSaveTime", checkpointWith("savedAt", "yesterday")},
        DroppedCase{"EmptyLessonId", checkpointWith("lessonId", "")},
        DroppedCase{"KeystrokesAsText", checkpointWith("keystrokes", "40")}),
    [](const auto& info) { return std::string(info.param.name); });

// Stars are held between 0 and 3, so 7.6 becomes 3 and -1 becomes 0, while the accuracy keeps its
// fraction. A missing completion time becomes the start of the epoch, and missing attempts count
// as 1.
TEST(LearningRecordTest, RepairsLessonsFieldByField) {
  const Json stored{
      {"lessons",
       {{"home-row", {{"stars", 7.6}, {"accuracy", 91.25}}},
        {"left-hand",
         {{"stars", -1}, {"accuracy", 50}, {"completedAt", kSavedAt}, {"attempts", 4}}}}}};
  const LearningRecord record = LearningRecord::normalise(stored);
  ASSERT_EQ(record.lessons.size(), 2);
  EXPECT_EQ(*record.lessons.find("home-row"),
            (LessonResult{3, 91.25, "1970-01-01T00:00:00.000Z", 1}));
  EXPECT_EQ(*record.lessons.find("left-hand"), (LessonResult{0, 50, kSavedAt, 4}));
}

// Correct cannot exceed attempts, so 12 of 10 becomes 10, and negative counts become 0. Mistakes
// are rounded and those that reach 0 or are not numbers are left out: 2.5 gives 3, while 0.3 and
// "x" go. The entry for f is no object and is dropped, which leaves three keys.
TEST(LearningRecordTest, RepairsKeyStatisticsEntryByEntry) {
  const Json stored{
      {"keyStats",
       {{"a", {{"attempts", 10}, {"correct", 12}}},
        {"s", {{"attempts", -4}, {"correct", -1}, {"mistakes", {{"d", -2}, {"f", 0.3}}}}},
        {"d", {{"attempts", 5}, {"correct", 2}, {"mistakes", {{"f", 2.5}, {"g", "x"}}}}},
        {"f", "bad"}}}};
  const LearningRecord record = LearningRecord::normalise(stored);
  ASSERT_EQ(record.keyStats.size(), 3);
  EXPECT_EQ(*record.keyStats.find("a"), (KeyStats{10, 10, {}}));
  // Counts that come to nothing leave no mistakes at all.
  EXPECT_EQ(*record.keyStats.find("s"), (KeyStats{0, 0, {}}));
  MistakeCounts rounded;
  rounded["f"] = 3;
  EXPECT_EQ(*record.keyStats.find("d"), (KeyStats{5, 2, rounded}));
}

// Here 40.4 is rounded to 40 and -3 raised to 0. Negative errors are repaired, whereas errors
// above the keystrokes make the whole checkpoint unusable.
TEST(LearningRecordTest, KeepsACheckpointRoundingItsCounts) {
  Json checkpoint = goodCheckpoint();
  checkpoint["keystrokes"] = 40.4;
  checkpoint["errors"] = -3;
  checkpoint["keyStats"] = Json{{"a", {{"attempts", 2}, {"correct", 1}}}};
  const LearningRecord record = LearningRecord::normalise(withCheckpoint(checkpoint));
  ASSERT_TRUE(record.checkpoint);
  EXPECT_EQ(record.checkpoint->lessonId, "home-row");
  EXPECT_EQ(record.checkpoint->exerciseIndex, 2);
  EXPECT_EQ(record.checkpoint->keystrokes, 40);
  EXPECT_EQ(record.checkpoint->errors, 0);
  EXPECT_EQ(record.checkpoint->keyStats.size(), 1);
  EXPECT_EQ(record.checkpoint->savedAt, kSavedAt);
}

// An index past every lesson is of no use, but it is kept and written back as it was read.
TEST(LearningRecordTest, KeepsACheckpointWhoseExerciseIsPastAnyLesson) {
  // The values lie just past a signed 32-bit integer, at 2 to the power 53, and past any 64-bit
  // integer. Converting the index to a narrower type on the way would change it.
  for (const Json& index : {Json(2147483648LL), Json(9007199254740992LL), Json(1e20)}) {
    const LearningRecord record = LearningRecord::normalise(checkpointWith("exerciseIndex", index));
    ASSERT_TRUE(record.checkpoint) << index.dump();
    // Comparing the dumped text also checks the notation: a whole number must not come back with a
    // decimal point or an exponent.
    EXPECT_EQ(record.toJson()["checkpoint"]["exerciseIndex"].dump(), index.dump());
    const Lesson* lesson = lessonById(QStringLiteral("home-row"));
    ASSERT_TRUE(lesson);
    // Keeping the checkpoint does not make it usable; the check against the lesson's exercises
    // happens here and not while reading.
    EXPECT_FALSE(resumableCheckpoint(*lesson, record)) << index.dump();
  }
}

TEST(LearningRecordTest, KeepsOnlyTextAchievements) {
  const LearningRecord record =
      LearningRecord::normalise(Json{{"achievements", Json::array({"first", 2, "second"})}});
  // The number between them is skipped and the remaining texts keep their order.
  EXPECT_EQ(record.achievements, QStringList({"first", "second"}));
}

// Digits are sorted to the front, and the other keys stay as stored: k, space, a. Alphabetical
// sorting would put the space first and k last, so this also shows that the JSON type keeps
// insertion order.
TEST(LearningRecordTest, PutsSingleDigitKeysFirstInAscendingOrder) {
  const Json stored{{"keyStats",
                     {{"k", {{"attempts", 1}, {"correct", 1}}},
                      {"7", {{"attempts", 1}, {"correct", 1}}},
                      {" ", {{"attempts", 1}, {"correct", 1}}},
                      {"2", {{"attempts", 1}, {"correct", 1}}},
                      {"a", {{"attempts", 1}, {"correct", 1}}}}}};
  const Json written = LearningRecord::normalise(stored).toJson()["keyStats"];
  QStringList order;
  for (auto it = written.begin(); it != written.end(); ++it)
    order.append(QString::fromStdString(it.key()));
  EXPECT_EQ(order, QStringList({"2", "7", "k", " ", "a"}));
}

// The stored data is already in the form that toJson() writes, with each count in range and the
// digit key first, so nothing may be changed on the way. A lesson with 0 stars and 0 accuracy must
// survive, as zero is not the same as missing. The space key has no mistakes, and no empty
// mistakes field may be added for it.
TEST(LearningRecordTest, ReadsBackWhatItWrites) {
  const Json stored{
      {"version", 1},
      {"lessons",
       {{"meet-the-keyboard",
         {{"stars", 0}, {"accuracy", 0}, {"completedAt", kSavedAt}, {"attempts", 1}}},
        {"home-row",
         {{"stars", 2},
          {"accuracy", 88.37209302325581},
          {"completedAt", kSavedAt},
          {"attempts", 3}}}}},
      {"keyStats",
       {{"1", {{"attempts", 9}, {"correct", 8}, {"mistakes", {{"2", 1}}}}},
        {"a", {{"attempts", 30}, {"correct", 27}, {"mistakes", {{"case", 2}, {"s", 1}}}}},
        {" ", {{"attempts", 12}, {"correct", 12}}}}},
      {"achievements", Json::array({"first-lesson"})},
      {"checkpoint",
       {{"lessonId", "left-hand"},
        {"exerciseIndex", 1},
        {"keystrokes", 32},
        {"errors", 2},
        {"keyStats", {{"g", {{"attempts", 4}, {"correct", 3}, {"mistakes", {{"h", 1}}}}}}},
        {"savedAt", kSavedAt}}}};
  const LearningRecord record = LearningRecord::normalise(stored);
  EXPECT_EQ(record.toJson(), stored);
  EXPECT_EQ(LearningRecord::normalise(record.toJson()), record);
  // Going through text as well checks that the long accuracy fraction is printed with enough
  // digits to be read back as the same number.
  EXPECT_EQ(LearningRecord::normalise(records::Json::parse(record.toJson().dump())), record);
}

// Empty lessons, key statistics and achievements are still written, but a missing checkpoint has
// no field at all, not even a null.
TEST(LearningRecordTest, StartsEmpty) {
  EXPECT_EQ(LearningRecord{}.toJson(), Json::parse(R"({"version":1,"lessons":{},"keyStats":{},
                                                      "achievements":[]})"));
  // Saved progress is looked up under this name, so changing it would leave existing progress
  // unfound.
  EXPECT_EQ(LearningRecord::storageKey(), "keystrel-progress");
}

}  // namespace
}  // namespace keystrel::course
