#include <gtest/gtest.h>

#include "keyboard/keyboard_layout.h"
#include "records/record_storage.h"
#include "records/record_store.h"
#include "records/storage_keys.h"
#include "shell/interface_preferences.h"
#include "shell/theme_choice.h"
#include "support/manual_task_queue.h"
#include "support/memory_preference_storage.h"

namespace keystrel::shell {
namespace {

using records::Json;

TEST(InterfacePreferences, OnlyExactRecordsAreValid) {
  const std::pair<const char*, bool> cases[] = {
      {R"({"sidebarCollapsed":true,"tourSeen":false})", true},
      {R"({"tourSeen":false,"sidebarCollapsed":true})", true},
      {R"({"sidebarCollapsed":true,"tourSeen":false,"keyboardLayout":"de"})", true},
      {R"({"sidebarCollapsed":true,"tourSeen":false,"keyboardLayout":"klingon"})", false},
      {R"({"sidebarCollapsed":true,"tourSeen":false,"keyboardLayout":"DE"})", false},
      {R"({"sidebarCollapsed":true,"tourSeen":false,"extra":1})", false},
      {R"({"sidebarCollapsed":true,"tourSeen":false,"keyboardLayout":"de","extra":1})", false},
      {R"({"sidebarCollapsed":"yes","tourSeen":false})", false},
      {R"({"sidebarCollapsed":true})", false},
      {R"([true,false])", false},
      {R"(null)", false},
  };
  for (const auto& [text, valid] : cases) {
    EXPECT_EQ(validInterfacePreferences(Json::parse(text)).has_value(), valid) << text;
  }
}

TEST(InterfacePreferences, UpdateKeepsFieldOrderAndAddsNewFieldsLast) {
  const Json current = Json::parse(R"({"tourSeen":true,"sidebarCollapsed":false})");
  EXPECT_EQ(
      records::jsonText(mergedInterfacePreferences(current, Json{{"sidebarCollapsed", true}})),
      QStringLiteral(R"({"tourSeen":true,"sidebarCollapsed":true})"));
  EXPECT_EQ(records::jsonText(mergedInterfacePreferences(current, Json{{"keyboardLayout", "fr"}})),
            QStringLiteral(R"({"tourSeen":true,"sidebarCollapsed":false,"keyboardLayout":"fr"})"));
}

TEST(InterfacePreferences, ABadRecordLosesAllThreeSettingsTogether) {
  testing::ManualTaskQueue tasks;
  records::RecordStore store(tasks);
  testing::MemoryPreferenceStorage preferences;
  preferences.values.insert(
      records::StorageKeys::interface,
      QStringLiteral(R"({"sidebarCollapsed":true,"tourSeen":true,"keyboardLayout":"xx"})"));
  records::RecordStorage storage(store, &preferences);
  records::StoredValues values(storage);
  InterfacePreferencesValue prefs(values);
  EXPECT_EQ(prefs.prefs(), InterfacePreferences{});
  EXPECT_EQ(prefs.currentLayout().id, QStringLiteral("us"));

  int layoutChanges = 0;
  QObject::connect(&prefs, &InterfacePreferencesValue::layoutChanged, [&] { ++layoutChanges; });
  prefs.update(Json{{"tourSeen", true}});
  EXPECT_EQ(layoutChanges, 0);
  prefs.chooseLayout(QStringLiteral("de"));
  EXPECT_EQ(layoutChanges, 1);
  EXPECT_EQ(prefs.currentLayout().id, QStringLiteral("de"));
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

}  // namespace
}  // namespace keystrel::shell
