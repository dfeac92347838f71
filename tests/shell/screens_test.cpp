/*
 * Checks the table of screens, its lookups, the keys that name a place, and the rule for whether
 * the sidebar is open. The sidebar rule works on values alone: a toggle returns an override and
 * perhaps a preference to store, and the tests hand the override back to sidebarOpen themselves.
 */
#include "shell/screens.h"

#include <gtest/gtest.h>

#include "shell/sidebar_rule.h"

namespace keystrel::shell {
namespace {

TEST(Screens, TheTableAndItsLookups) {
  ASSERT_EQ(screenTable().size(), 14);
  EXPECT_EQ(screenById(QStringLiteral("weak-keys")).label, QStringLiteral("Weak keys"));
  EXPECT_EQ(screenById(ScreenId::History).area, QStringLiteral("Progress"));
  for (const ScreenDefinition& screen : screenTable()) {
    // Each row's text must parse back to its own id, so two screens sharing one text would fail
    // here.
    EXPECT_EQ(parseScreenId(screen.idText), screen.id);
    EXPECT_FALSE(screen.icon.isEmpty());
  }
  EXPECT_EQ(topLevelScreen(ScreenId::History), ScreenId::Progress);
  EXPECT_EQ(topLevelScreen(ScreenId::FingerGuide), ScreenId::Learn);
  EXPECT_EQ(topLevelScreen(ScreenId::Lesson), ScreenId::Learn);
  EXPECT_EQ(topLevelScreen(ScreenId::Test), ScreenId::Test);
  EXPECT_EQ(screenById(ScreenId::Lesson).icon, screenById(ScreenId::Learn).icon);
  EXPECT_EQ(screenById(ScreenId::Drill).icon, screenById(ScreenId::Practice).icon);
  EXPECT_FALSE(parseScreenId(QStringLiteral("Home")).has_value());
}

TEST(ScreensDeathTest, AnUnknownScreenIsAProgrammingError) {
  // An unknown text ends the process, whereas parseScreenId answers with nothing. The pattern is a
  // regular expression, hence the escaped full stop.
  EXPECT_DEATH(screenById(QStringLiteral("settings")), "No screen called settings\\.");
}

TEST(Screens, KeysTellLessonsAndDrillsApart) {
  EXPECT_EQ(screenKey({ScreenId::Home, {}, {}}), QStringLiteral("home"));
  EXPECT_EQ(screenKey(ScreenPlace::lesson(QStringLiteral("home-row"))),
            QStringLiteral("lesson:home-row"));
  EXPECT_EQ(screenKey(ScreenPlace::drill(QStringLiteral("numbers"))),
            QStringLiteral("drill:numbers"));
  EXPECT_NE(screenKey(ScreenPlace::lesson(QStringLiteral("a"))),
            screenKey(ScreenPlace::lesson(QStringLiteral("b"))));
}

TEST(SidebarRule, FocusScreensStartClosedAndOverridesHoldPerScreen) {
  const ScreenDefinition& home = screenById(ScreenId::Home);
  const ScreenDefinition& lesson = screenById(ScreenId::Lesson);
  EXPECT_TRUE(sidebarOpen(home, false, std::nullopt));
  EXPECT_FALSE(sidebarOpen(home, true, std::nullopt));
  EXPECT_FALSE(sidebarOpen(lesson, false, std::nullopt));  // whatever the preference

  // Opened during a lesson: only lessons see the override, and no preference is stored.
  const SidebarToggle openedInLesson = toggleSidebar(lesson, false);
  // The second argument of toggleSidebar says whether the sidebar is open now, the opposite sense
  // to the collapsed preference that sidebarOpen takes.
  EXPECT_EQ(openedInLesson.override, (SidebarOverride{ScreenId::Lesson, true}));
  EXPECT_FALSE(openedInLesson.storeCollapsed.has_value());
  EXPECT_TRUE(sidebarOpen(lesson, true, openedInLesson.override));
  // The override names Lesson, so Home ignores it and follows the collapsed preference.
  EXPECT_FALSE(sidebarOpen(home, true, openedInLesson.override));

  // Closing on Home stores the state before the press.
  const SidebarToggle closedOnHome = toggleSidebar(home, true);
  EXPECT_EQ(closedOnHome.storeCollapsed, true);
  EXPECT_EQ(toggleSidebar(home, false).storeCollapsed, false);
}

}  // namespace
}  // namespace keystrel::shell
