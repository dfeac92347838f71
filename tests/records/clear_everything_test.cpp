/*
 * Clears the records, the preferences and the database, and checks the order of the steps and what
 * is reported when one of them fails. clear() gives clearEverything the stores and three
 * callbacks, which reset the theme, erase the database and receive the result, and then runs the
 * queued tasks so that the result has arrived. The callbacks note what they saw in themeReset and
 * erasedWhileOpen.
 */
#include "records/clear_everything.h"

#include <gtest/gtest.h>

#include "records/storage_keys.h"
#include "support/memory_records.h"

namespace keystrel::records {
namespace {

class ClearEverythingTest : public ::testing::Test, protected testing::MemoryRecords {
 protected:
  // The same keys go into the database and the preference storage, so a key cleared in only one of
  // them is noticed. Theme and interface are put into the preferences alone.
  void SetUp() override {
    RecordMap stored;
    for (const QString& key : databaseKeys)
      stored.insert(key, QStringLiteral("{}"));
    database->data = stored;
    store.initialiseStore(database, stored);
    for (const QString& key : databaseKeys)
      preferenceStorage.setValue(key, QStringLiteral("{}"));
    preferenceStorage.setValue(StorageKeys::theme, QStringLiteral("dark"));
    preferenceStorage.setValue(StorageKeys::interface, QStringLiteral("{}"));
  }

  std::optional<ClearedData> clear(bool erases = true) {
    std::optional<ClearedData> cleared;
    clearEverything({&preferenceStorage, store, storedValues,
                     [this] {
                       // Only the theme is removed by the test's own callback; the interface entry
                       // has to be removed by clearEverything itself.
                       preferenceStorage.removeValue(StorageKeys::theme);
                       themeReset = true;
                     },
                     [this, erases] {
                       // No close counted yet means the database is still open when the erase is
                       // asked for.
                       erasedWhileOpen = database->closes == 0;
                       return erases;
                     }},
                    [&cleared](ClearedData data) { cleared = data; });
    tasks.runAll();
    return cleared;
  }

  bool themeReset = false;
  // Starts as true so that the check also fails if the erase callback is never called.
  bool erasedWhileOpen = true;
};

TEST_F(ClearEverythingTest, RemovesEveryRecordAndPreferenceThenErasesTheClosedDatabase) {
  const std::optional<ClearedData> cleared = clear();
  ASSERT_TRUE(cleared);
  EXPECT_EQ(cleared->removedKeys, databaseKeys);
  EXPECT_TRUE(cleared->erased);
  EXPECT_TRUE(database->data.isEmpty());
  for (const QString& key : databaseKeys) {
    EXPECT_FALSE(store.readRecord(key)) << key.toStdString();
    EXPECT_FALSE(preferenceStorage.value(key)) << key.toStdString();
  }
  EXPECT_TRUE(themeReset);
  EXPECT_FALSE(preferenceStorage.value(StorageKeys::theme));
  EXPECT_FALSE(preferenceStorage.value(StorageKeys::interface));
  EXPECT_FALSE(erasedWhileOpen);
}

// Clearing everything is the way out of a store that stopped saving: writes work again after.
TEST_F(ClearEverythingTest, AHaltedStoreSavesAgainOnceTheDeletionCommits) {
  store.haltSaving();
  ASSERT_FALSE(store.isSaving());
  // The erase reports failure here, which shows that saving resumes because the deletion was
  // committed, not because the database was erased.
  const std::optional<ClearedData> cleared = clear(false);
  ASSERT_TRUE(cleared);
  EXPECT_EQ(cleared->removedKeys, databaseKeys);
  EXPECT_FALSE(cleared->erased);
  EXPECT_TRUE(store.isSaving());
  EXPECT_TRUE(store.writeRecord(StorageKeys::history, QStringLiteral("[]")));
  tasks.runAll();
  EXPECT_EQ(database->data.value(StorageKeys::history), QStringLiteral("[]"));
}

TEST_F(ClearEverythingTest, AFailedDeletionIsNotReportedAsRemoved) {
  database->refuseCommits = true;
  const std::optional<ClearedData> cleared = clear();
  ASSERT_TRUE(cleared);
  // Only committed deletions are reported, while the store's own copy is emptied even when the
  // commit is refused.
  EXPECT_TRUE(cleared->removedKeys.isEmpty());
  // The screens show their defaults all the same.
  EXPECT_FALSE(store.readRecord(StorageKeys::history));
}

}  // namespace
}  // namespace keystrel::records
