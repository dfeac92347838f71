#include "course/learning_record_value.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "records/storage_keys.h"
#include "support/fixed_wall_clock.h"
#include "support/memory_records.h"

namespace keystrel::course {
namespace {

// The record written through the store and read back the way the next start reads it.
class LearningRecordValueTest : public ::testing::Test, protected testing::MemoryRecords {
 protected:
  std::optional<QString> storedText() { return store.readRecord(records::StorageKeys::progress); }
  KeyStatsMap stats(std::initializer_list<std::tuple<const char*, double, double>> keys) {
    KeyStatsMap map;
    for (const auto& [key, attempts, correct] : keys) {
      map[QString::fromUtf8(key)].attempts = attempts;
      map[QString::fromUtf8(key)].correct = correct;
    }
    return map;
  }

  testing::FixedWallClock clock;
  LearningRecordValue learning{records, clock};
};

TEST_F(LearningRecordValueTest, WritesRoundTripThroughTheStore) {
  EXPECT_EQ(learning.completeLesson(QStringLiteral("home-row"), 96.0,
                                    stats({{"a", 10, 10}, {"s", 10, 9}})),
            3);
  learning.recordKeyStats(stats({{"j", 12, 6}}));
  tasks.runAll();

  const std::optional<QString> text = storedText();
  ASSERT_TRUE(text);
  EXPECT_EQ(database->data.value(records::StorageKeys::progress), *text);  // durable
  const LearningRecord readBack =
      LearningRecord::normalise(records::parseJsonText(*text).value_or(records::Json()));
  EXPECT_EQ(readBack, *learning.record());
  EXPECT_EQ(learning.completedCount(), 1);
  EXPECT_EQ(learning.totalKeystrokes(), 32);
  QStringList weak;
  for (const WeakKey& key : learning.weakKeys())
    weak.append(key.key);
  EXPECT_EQ(weak, (QStringList{"j", "s"}));  // 50 % and 90 %; "a" is clean

  // Another screen's view sees the same record at once.
  LearningRecordValue other{records, clock};
  EXPECT_EQ(*other.record(), *learning.record());
}

// An accuracy that is not a number cannot be stored; the lesson shows as it will read back.
TEST_F(LearningRecordValueTest, TheRecordShownIsTheRecordStored) {
  learning.completeLesson(QStringLiteral("home-row"), std::nan(""), stats({{"a", 4, 4}}));
  const std::optional<QString> text = storedText();
  ASSERT_TRUE(text);
  EXPECT_EQ(*learning.record(),
            LearningRecord::normalise(records::parseJsonText(*text).value_or(records::Json())));
}

TEST_F(LearningRecordValueTest, NothingToWriteWritesNothing) {
  int changes = 0;
  QObject::connect(&learning, &LearningRecordValue::changed, [&changes] { ++changes; });
  learning.recordKeyStats({});
  learning.clearCheckpoint(QStringLiteral("home-row"));
  tasks.runAll();
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(storedText().has_value());
}

// A cleared record is no record at all, not an empty one written in its place.
TEST_F(LearningRecordValueTest, ResetRemovesTheRecord) {
  learning.completeLesson(QStringLiteral("home-row"), 96.0, stats({{"a", 10, 10}}));
  tasks.runAll();
  ASSERT_TRUE(database->data.contains(records::StorageKeys::progress));
  LearningRecordValue other{records, clock};
  learning.resetProgress();
  tasks.runAll();
  EXPECT_FALSE(storedText().has_value());
  EXPECT_FALSE(database->data.contains(records::StorageKeys::progress));
  EXPECT_EQ(*other.record(), LearningRecord{});
}

}  // namespace
}  // namespace keystrel::course
