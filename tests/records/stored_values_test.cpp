/*
 * Checks the typed values that screens use on top of the stored texts. A value is read as text
 * through RecordStorage, repaired by the type's normalise, and shared between the users of its key
 * by StoredValues. Writing goes the other way: the value becomes text, and users see what that
 * text reads back as. Some keys go to the record store and others to the preference storage. A
 * small Counter type stands in for the real records.
 */
#include "records/stored_values.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "records/record_storage.h"
#include "records/record_store.h"
#include "records/storage_keys.h"
#include "records/stored_codec.h"
#include "records/typed_stored_value.h"
#include "support/fake_record_database.h"
#include "support/memory_preference_storage.h"

namespace keystrel::records {
namespace {

using testing::FakeRecordDatabase;
using testing::ManualTaskQueue;
using testing::MemoryPreferenceStorage;

// A small owner type: repaired field by field, like the real records.
template <const QString& key>
struct Counter {
  QString name;
  int count = 0;

  // The key is a template argument, so two counters with different keys are different types and
  // each finds its own record.
  static QString storageKey() { return key; }
  // Accepts any JSON and never refuses it: something other than an object gives the defaults, and
  // a field of the wrong type keeps its default without spoiling the others. So
  // {"name":"x","count":"many"} becomes "x" and 0.
  static Counter normalise(const Json& stored) {
    Counter counter;
    if (!stored.is_object()) return counter;
    if (stored.contains("name") && stored["name"].is_string()) {
      counter.name = textOf(stored["name"]);
    }
    if (stored.contains("count") && stored["count"].is_number_integer()) {
      // Negative counts are raised to 0, which is what makes a written -3 differ from the value
      // read back.
      counter.count = std::max(0, stored["count"].get<int>());
    }
    return counter;
  }
  // The order of the fields matters, because tests compare the stored text with name before count.
  Json toJson() const { return Json{{"name", name.toStdString()}, {"count", count}}; }
  bool operator==(const Counter&) const = default;
};
using Progress = Counter<StorageKeys::progress>;
using Interface = Counter<StorageKeys::interface>;

Progress progressOf(int count, const char* name = "") {
  return {QString::fromUtf8(name), count};
}

class StoredValuesTest : public ::testing::Test {
 protected:
  void SetUp() override { store.initialiseStore(database, {}); }

  // The order of these members matters: the storage refers to the store and the preferences, the
  // values to the storage, and the access to both the store and the values.
  ManualTaskQueue tasks;
  std::shared_ptr<FakeRecordDatabase> database = std::make_shared<FakeRecordDatabase>(tasks);
  RecordStore store{tasks};
  MemoryPreferenceStorage preferences;
  RecordStorage storage{store, &preferences};
  StoredValues values{storage};
  RecordAccess access{store, values};
};

TEST_F(StoredValuesTest, StoredTextsAreRepairedOrReadAsTheDefaultAndStayStoredUntilWritten) {
  const std::pair<const char*, Progress> cases[] = {
      {"[]", {}},
      {"null", {}},
      {"not json", {}},
      {"{\"count\":", {}},
      {"{\"name\":\"x\",\"count\":\"many\"}", progressOf(0, "x")},  // the good field survives
      {"{\"count\":4}", progressOf(4)},
  };
  for (const auto& [stored, expected] : cases) {
    store.initialiseStore(database, {{StorageKeys::progress, QString::fromUtf8(stored)}});
    // The store now holds another text, but the typed value of the previous case could still be
    // cached; without this, later cases might test the first text again.
    values.forgetStoredValues();
    TypedStoredValue<Progress> progress(access);
    EXPECT_EQ(*progress.value(), expected) << stored;
    // Reading must not write the repaired form back, so a damaged text stays as it was until the
    // user changes something.
    EXPECT_EQ(store.readRecord(StorageKeys::progress), QString::fromUtf8(stored));
  }
  TypedStoredValue<Progress> progress(access);
  progress.setValue(progressOf(1));
  EXPECT_EQ(store.readRecord(StorageKeys::progress), QStringLiteral(R"({"name":"","count":1})"));
}

// What a screen is given after a write is what the next start reads from the stored text,
// not the value as it was handed in.
TEST_F(StoredValuesTest, AWrittenValueIsSeenAsItWillReadBack) {
  TypedStoredValue<Progress> first(access);
  TypedStoredValue<Progress> second(access);
  // The write stores a count of 0 in place of -3, and both users must show 0 at once, though only
  // one of them did the writing.
  first.setValue(progressOf(-3, "below zero"));
  EXPECT_EQ(*first.value(), progressOf(0, "below zero"));
  EXPECT_EQ(*second.value(), progressOf(0, "below zero"));
  EXPECT_EQ(StoredCodec<Progress>::fromText(store.readRecord(StorageKeys::progress)),
            *first.value());
}

TEST_F(StoredValuesTest, TwoUsersOfAKeySeeEachOthersChangesAtOnce) {
  const auto first = useStoredValue<Progress>(access);
  const auto second = useStoredValue<Progress>(access);
  int secondChanged = 0;
  QObject::connect(second.get(), &StoredValue::changed, [&] { ++secondChanged; });

  // The function receives the current value, here the default with count 0, and returns the one to
  // store, giving 2.
  first->update([](Progress current) {
    current.count += 2;
    return current;
  });
  EXPECT_EQ(second->value()->count, 2);
  EXPECT_EQ(secondChanged, 1);
  tasks.runAll();
  EXPECT_EQ(database->data.value(StorageKeys::progress),
            QStringLiteral(R"({"name":"","count":2})"));

  // Resetting through one user deletes the record, so the other falls back to the default and the
  // second signal arrives.
  second->reset();
  EXPECT_EQ(*first->value(), Progress{});
  EXPECT_EQ(secondChanged, 2);
  tasks.runAll();
  EXPECT_FALSE(database->data.contains(StorageKeys::progress));
}

// Values are shared, never lent: one held across a forget, a reset or a change stays whole
// (the sanitizer build catches any use of freed memory here).
TEST_F(StoredValuesTest, AHeldValueOutlivesEveryChangeOfTheCache) {
  TypedStoredValue<Progress> progress(access);
  progress.setValue(progressOf(3, "held"));
  // Keeps shared ownership of the value, so the three changes below can replace the cached one
  // without touching this one.
  const TypedStoredValue<Progress>::Value held = progress.value();
  values.forgetStoredValues();
  values.resetStoredValues({StorageKeys::progress});
  progress.setValue(progressOf(9));
  EXPECT_EQ(*held, progressOf(3, "held"));
  EXPECT_EQ(*progress.value(), progressOf(9));
}

TEST_F(StoredValuesTest, AHaltedStoreStillChangesWhatEveryScreenShows) {
  store.haltSaving();
  TypedStoredValue<Progress> first(access);
  TypedStoredValue<Progress> second(access);
  first.setValue(progressOf(5));
  EXPECT_EQ(second.value()->count, 5);
  tasks.runAll();
  // The change travels through the shared values, so both users see 5 although the database was
  // never asked to commit.
  EXPECT_EQ(database->attempts, 0);
}

TEST_F(StoredValuesTest, KeysOutsideTheDatabaseGoToThePreferenceStorage) {
  // This key is kept out of the record store, so its text is written to the preferences without
  // running the queue.
  TypedStoredValue<Interface> interface(access);
  interface.setValue({QStringLiteral("a"), 1});
  EXPECT_EQ(preferences.values.value(StorageKeys::interface),
            QStringLiteral(R"({"name":"a","count":1})"));
  EXPECT_FALSE(store.readRecord(StorageKeys::interface).has_value());

  // A failing preference storage changes only memory.
  preferences.writable = false;
  interface.setValue({QStringLiteral("b"), 2});
  EXPECT_EQ(interface.value()->count, 2);

  // Without a preference storage, such a key reads as absent and a write reports false.
  RecordStorage withoutPreferences(store, nullptr);
  EXPECT_FALSE(withoutPreferences.readStored(StorageKeys::theme).has_value());
  EXPECT_FALSE(withoutPreferences.writeStored(StorageKeys::theme, QStringLiteral("dark")));
}

TEST_F(StoredValuesTest, ResettingAndForgettingMakeScreensReadAgain) {
  TypedStoredValue<Progress> progress(access);
  progress.setValue(progressOf(3));
  int changed = 0;
  QObject::connect(&progress, &StoredValue::changed, [&] { ++changed; });

  // A restore replaced the text underneath: forgetting makes the new one show.
  store.writeRecord(StorageKeys::progress, QStringLiteral("{\"count\":7}"));
  values.forgetStoredValues();
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(progress.value()->count, 7);

  // Unlike forgetting, this also deletes the stored text, so reading again gives the default 0 and
  // not 7.
  values.resetStoredValues({StorageKeys::progress});
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(progress.value()->count, 0);
  EXPECT_FALSE(store.readRecord(StorageKeys::progress).has_value());
}

}  // namespace
}  // namespace keystrel::records
