#include "course/learning_record_value.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "records/record_access.h"
#include "records/record_storage.h"
#include "records/record_store.h"
#include "records/storage_keys.h"
#include "records/stored_values.h"
#include "support/fake_record_database.h"
#include "support/fixed_wall_clock.h"
#include "support/memory_preference_storage.h"

namespace keystrel::course {
namespace {

// The record written through the store and read back the way the next start reads it.
class LearningRecordValueTest : public ::testing::Test {
 protected:
  void SetUp() override { store.initialiseStore(database, {}); }

  std::optional<QString> storedText() { return store.readRecord(records::StorageKeys::progress); }
  KeyStatsMap stats(std::initializer_list<std::tuple<const char*, double, double>> keys) {
    KeyStatsMap map;
    for (const auto& [key, attempts, correct] : keys) {
      map[QString::fromUtf8(key)].attempts = attempts;
      map[QString::fromUtf8(key)].correct = correct;
    }
    return map;
  }

  testing::ManualTaskQueue tasks;
  std::shared_ptr<testing::FakeRecordDatabase> database =
      std::make_shared<testing::FakeRecordDatabase>(tasks);
  records::RecordStore store{tasks};
  testing::MemoryPreferenceStorage preferences;
  records::RecordStorage storage{store, &preferences};
  records::StoredValues values{storage};
  records::RecordAccess access{store, values};
  testing::FixedWallClock clock;
  LearningRecordValue learning{access, clock};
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
  LearningRecordValue other{access, clock};
  EXPECT_EQ(*other.record(), *learning.record());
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

}  // namespace
}  // namespace keystrel::course
