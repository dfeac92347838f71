/*
 * Checks how interface preferences and the theme choice are read from stored text, changed and
 * written back. Interface preferences are one JSON record, accepted whole or replaced by the
 * defaults; the theme is a bare word, and anything unknown reads as System. Parsing is tested
 * alone, then through records kept in memory, where a write must reach the storage and, for the
 * theme, a second object on the same records.
 */
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "keyboard/keyboard_layout.h"
#include "records/record_access.h"
#include "records/record_storage.h"
#include "records/record_store.h"
#include "records/storage_keys.h"
#include "records/stored_values.h"
#include "shell/interface_preferences.h"
#include "shell/theme_choice.h"
#include "shell/theme_record_value.h"
#include "support/manual_task_queue.h"
#include "support/memory_preference_storage.h"
#include "support/memory_records.h"

namespace keystrel::shell {
namespace {

using records::Json;

TEST(InterfacePreferences, OnlyExactRecordsAreValid) {
  // Key order does not count in equality: both orders must equal this one value, though toJson
  // gives the fields back in the order they were read.
  const InterfacePreferences collapsed{true, false, std::nullopt, {}};
  // An expected {} means the record is refused. One unknown layout, extra field, wrong type or
  // missing field brings back every default, so even a valid sidebarCollapsed of true is lost.
  const std::pair<const char*, InterfacePreferences> cases[] = {
      {R"({"sidebarCollapsed":true,"tourSeen":false})", collapsed},
      {R"({"tourSeen":false,"sidebarCollapsed":true})", collapsed},
      {R"({"sidebarCollapsed":true,"tourSeen":false,"keyboardLayout":"de"})",
       {true, false, QStringLiteral("de"), {}}},
      {R"({"sidebarCollapsed":true,"tourSeen":false,"keyboardLayout":"klingon"})", {}},
      {R"({"sidebarCollapsed":true,"tourSeen":false,"keyboardLayout":"DE"})", {}},
      {R"({"sidebarCollapsed":true,"tourSeen":false,"extra":1})", {}},
      {R"({"sidebarCollapsed":true,"tourSeen":false,"keyboardLayout":"de","extra":1})", {}},
      {R"({"sidebarCollapsed":"yes","tourSeen":false})", {}},
      {R"({"sidebarCollapsed":true})", {}},
      {R"([true,false])", {}},
      {R"(null)", {}},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(InterfacePreferences::normalise(Json::parse(text)), expected) << text;
  }
}

TEST(InterfacePreferences, AChangeKeepsFieldOrderAndAddsNewFieldsLast) {
  // tourSeen comes first here, the reverse of the order written when starting from defaults, so
  // keeping it proves that the order read is remembered.
  InterfacePreferences prefs =
      InterfacePreferences::normalise(Json::parse(R"({"tourSeen":true,"sidebarCollapsed":false})"));
  prefs.sidebarCollapsed = true;
  EXPECT_EQ(records::jsonText(prefs.toJson()),
            QStringLiteral(R"({"tourSeen":true,"sidebarCollapsed":true})"));
  prefs.keyboardLayout = QStringLiteral("fr");
  EXPECT_EQ(records::jsonText(prefs.toJson()),
            QStringLiteral(R"({"tourSeen":true,"sidebarCollapsed":true,"keyboardLayout":"fr"})"));
}

TEST(InterfacePreferences, ABadRecordLosesAllThreeSettingsTogether) {
  // Objects are passed only to ones declared after them, so destruction starts with prefs and ends
  // with the task queue.
  testing::ManualTaskQueue tasks;
  records::RecordStore store(tasks);
  testing::MemoryPreferenceStorage preferences;
  preferences.values.insert(
      records::StorageKeys::interface,
      QStringLiteral(R"({"sidebarCollapsed":true,"tourSeen":true,"keyboardLayout":"xx"})"));
  records::RecordStorage storage(store, &preferences);
  records::StoredValues values(storage);
  records::RecordAccess access(store, values);
  InterfacePreferencesValue prefs(access);
  EXPECT_EQ(prefs.prefs(), InterfacePreferences{});
  EXPECT_EQ(prefs.currentLayout().id, QStringLiteral("us"));

  int layoutChanges = 0;
  QObject::connect(&prefs, &InterfacePreferencesValue::layoutChanged, [&] { ++layoutChanges; });
  // The function receives the current settings, here the defaults, and returns the whole new set.
  // Changing tourSeen leaves the layout alone, so layoutChanged must stay silent.
  prefs.update([](InterfacePreferences current) {
    current.tourSeen = true;
    return current;
  });
  EXPECT_EQ(layoutChanges, 0);
  prefs.chooseLayout(QStringLiteral("de"));
  EXPECT_EQ(layoutChanges, 1);
  EXPECT_EQ(prefs.currentLayout().id, QStringLiteral("de"));
  // sidebarCollapsed is false although the bad record said true: the write starts from the
  // defaults and replaces the old text.
  EXPECT_EQ(preferences.values.value(records::StorageKeys::interface),
            QStringLiteral(R"({"sidebarCollapsed":false,"tourSeen":true,"keyboardLayout":"de"})"));
}

TEST(ThemeChoice, OnlyTheExactBareWordsCount) {
  const std::pair<std::optional<QString>, ThemeChoice> cases[] = {
      {QStringLiteral("light"), ThemeChoice::Light},
      {QStringLiteral("dark"), ThemeChoice::Dark},
      {QStringLiteral("system"), ThemeChoice::System},
      {QStringLiteral("Dark"), ThemeChoice::System},
      {QStringLiteral("\"dark\""), ThemeChoice::System},
      {QString(), ThemeChoice::System},
      {std::nullopt, ThemeChoice::System},
  };
  for (const auto& [stored, choice] : cases) {
    EXPECT_EQ(parseThemeChoice(stored), choice)
        << stored.value_or(QStringLiteral("<none>")).toStdString();
  }
  EXPECT_EQ(themeWord(ThemeChoice::System), QStringLiteral("system"));
}

TEST(ThemeRecordValue, ADamagedStoredThemeFollowsTheSystem) {
  const std::pair<std::optional<QString>, ThemeChoice> cases[] = {
      {QStringLiteral("dark"), ThemeChoice::Dark},
      {QStringLiteral("light"), ThemeChoice::Light},
      {QStringLiteral("Dark"), ThemeChoice::System},
      {QStringLiteral("\"dark\""), ThemeChoice::System},  // JSON text is not the bare word
      {QStringLiteral(" dark"), ThemeChoice::System},
      {QStringLiteral("{}"), ThemeChoice::System},
      {QString(), ThemeChoice::System},
      {std::nullopt, ThemeChoice::System},
  };
  for (const auto& [stored, choice] : cases) {
    testing::MemoryRecords memory;
    // Nothing is inserted for nullopt, so a missing key is tested apart from a key that holds a
    // null string.
    if (stored) memory.preferenceStorage.values.insert(records::StorageKeys::theme, *stored);
    EXPECT_EQ(ThemeRecordValue(memory.records).choice(), choice)
        << stored.value_or(QStringLiteral("<none>")).toStdString();
  }
}

TEST(ThemeRecordValue, WritesTheBareWordAndResetRemovesTheKey) {
  testing::MemoryRecords memory;
  ThemeRecordValue theme(memory.records);
  ThemeRecordValue elsewhere(memory.records);
  int changes = 0;
  QObject::connect(&elsewhere, &ThemeRecordValue::changed, [&changes] { ++changes; });
  const auto stored = [&memory] {
    // The fallback is no theme word, so a missing key cannot be mistaken for a stored choice.
    return memory.preferenceStorage.values.value(records::StorageKeys::theme, "<none>");
  };

  const std::pair<ThemeChoice, const char*> words[] = {
      {ThemeChoice::Dark, "dark"}, {ThemeChoice::Light, "light"}, {ThemeChoice::System, "system"}};
  for (const auto& [choice, word] : words) {
    theme.setChoice(choice);
    EXPECT_EQ(stored(), QString::fromLatin1(word));  // "system" is stored, not removed
    EXPECT_EQ(elsewhere.choice(), choice);
  }
  // An empty store reads as System, so beginning with Dark makes each of the three writes a real
  // change, and each gives one signal.
  EXPECT_EQ(changes, 3);

  theme.reset();
  // A removed key and a stored "system" both read as System; only the stored text tells reset from
  // choosing System.
  EXPECT_EQ(stored(), QStringLiteral("<none>"));
  EXPECT_EQ(elsewhere.choice(), ThemeChoice::System);
}

}  // namespace
}  // namespace keystrel::shell
