#include "records/stored_values.h"

#include <gtest/gtest.h>

#include "records/record_storage.h"
#include "records/record_store.h"
#include "records/storage_keys.h"
#include "support/fake_record_database.h"
#include "support/memory_preference_storage.h"

namespace keystrel::records {
namespace {

using testing::FakeRecordDatabase;
using testing::ManualTaskQueue;
using testing::MemoryPreferenceStorage;

std::optional<Json> acceptObjects(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  return value;
}

class StoredValuesTest : public ::testing::Test {
 protected:
  void SetUp() override { store.initialiseStore(database, {}); }

  ManualTaskQueue tasks;
  std::shared_ptr<FakeRecordDatabase> database = std::make_shared<FakeRecordDatabase>(tasks);
  RecordStore store{tasks};
  MemoryPreferenceStorage preferences;
  RecordStorage storage{store, &preferences};
  StoredValues values{storage};
};

TEST_F(StoredValuesTest, ARejectedTextReadsAsTheDefaultAndStaysStoredUntilWritten) {
  for (const char* stored : {"[]", "null", "not json", "{\"count\":"}) {
    store.initialiseStore(database, {{StorageKeys::progress, QString::fromUtf8(stored)}});
    values.forgetStoredValues();
    StoredValue progress(values, StorageKeys::progress, Json{{"count", 0}}, acceptObjects);
    EXPECT_EQ(progress.value(), (Json{{"count", 0}})) << stored;
    EXPECT_EQ(store.readRecord(StorageKeys::progress), QString::fromUtf8(stored));
  }
  StoredValue progress(values, StorageKeys::progress, Json{{"count", 0}}, acceptObjects);
  progress.setValue(Json{{"count", 1}});
  EXPECT_EQ(store.readRecord(StorageKeys::progress), QStringLiteral("{\"count\":1}"));
}

TEST_F(StoredValuesTest, TwoUsersOfAKeySeeEachOthersChangesAtOnce) {
  StoredValue first(values, StorageKeys::progress, Json{{"count", 0}}, acceptObjects);
  StoredValue second(values, StorageKeys::progress, Json{{"count", 0}}, acceptObjects);
  int secondChanged = 0;
  QObject::connect(&second, &StoredValue::changed, [&] { ++secondChanged; });

  first.setValue([](const Json& current) {
    Json next = current;
    next["count"] = current["count"].get<int>() + 2;
    return next;
  });
  EXPECT_EQ(second.value()["count"], 2);
  EXPECT_EQ(secondChanged, 1);
  tasks.runAll();
  EXPECT_EQ(database->data.value(StorageKeys::progress), QStringLiteral("{\"count\":2}"));

  second.reset();
  EXPECT_EQ(first.value(), (Json{{"count", 0}}));
  tasks.runAll();
  EXPECT_FALSE(database->data.contains(StorageKeys::progress));
}

TEST_F(StoredValuesTest, AHaltedStoreStillChangesWhatEveryScreenShows) {
  store.haltSaving();
  StoredValue first(values, StorageKeys::progress, Json{{"count", 0}}, acceptObjects);
  StoredValue second(values, StorageKeys::progress, Json{{"count", 0}}, acceptObjects);
  first.setValue(Json{{"count", 5}});
  EXPECT_EQ(second.value()["count"], 5);
  tasks.runAll();
  EXPECT_EQ(database->attempts, 0);
}

TEST_F(StoredValuesTest, KeysOutsideTheDatabaseGoToThePreferenceStorage) {
  StoredValue interface(values, StorageKeys::interface, Json::object(), acceptObjects);
  interface.setValue(Json{{"tourSeen", true}});
  EXPECT_EQ(preferences.values.value(StorageKeys::interface),
            QStringLiteral("{\"tourSeen\":true}"));
  EXPECT_FALSE(store.readRecord(StorageKeys::interface).has_value());

  // A failing preference storage changes only memory.
  preferences.writable = false;
  interface.setValue(Json{{"tourSeen", false}});
  EXPECT_EQ(interface.value()["tourSeen"], false);

  RecordStorage withoutPreferences(store, nullptr);
  EXPECT_FALSE(withoutPreferences.readStored(StorageKeys::theme).has_value());
  EXPECT_FALSE(withoutPreferences.writeStored(StorageKeys::theme, QStringLiteral("dark")));
}

TEST_F(StoredValuesTest, ResettingAndForgettingMakeScreensReadAgain) {
  StoredValue progress(values, StorageKeys::progress, Json{{"count", 0}}, acceptObjects);
  progress.setValue(Json{{"count", 3}});
  int changed = 0;
  QObject::connect(&progress, &StoredValue::changed, [&] { ++changed; });

  // A restore replaced the text underneath: forgetting makes the new one show.
  store.writeRecord(StorageKeys::progress, QStringLiteral("{\"count\":7}"));
  values.forgetStoredValues();
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(progress.value()["count"], 7);

  values.resetStoredValues({StorageKeys::progress});
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(progress.value()["count"], 0);
  EXPECT_FALSE(store.readRecord(StorageKeys::progress).has_value());
}

TEST_F(StoredValuesTest, AValidatorMayRepairWhatItAccepts) {
  const JsonValidator clampCount = [](const Json& value) -> std::optional<Json> {
    if (!value.is_object()) return std::nullopt;
    Json repaired = value;
    if (!isInteger(value.value("count", Json()))) repaired["count"] = 0;
    return repaired;
  };
  store.writeRecord(StorageKeys::progress, QStringLiteral("{\"name\":\"x\",\"count\":\"many\"}"));
  StoredValue progress(values, StorageKeys::progress, Json::object(), clampCount);
  EXPECT_EQ(progress.value(), (Json{{"name", "x"}, {"count", 0}}));
}

}  // namespace
}  // namespace keystrel::records
