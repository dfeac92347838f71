/*
 * Builds every screen in the shell's table through the registry the host puts together, and checks
 * that the right class comes out. The table drives the test: kindOf turns the built widget back
 * into an id text, which must equal the one in the table. A screen added to the table therefore
 * fails here until the registry can build it and kindOf knows its class.
 */
#include "host/screens.h"

#include <memory>

#include <gtest/gtest.h>

#include "course/ui/learn_screen.h"
#include "course/ui/lesson_screen.h"
#include "games/ui/catch_letter_screen.h"
#include "games/ui/play_screen.h"
#include "games/ui/rocket_typing_screen.h"
#include "home/ui/help_screen.h"
#include "home/ui/home_screen.h"
#include "keyboard/ui/finger_guide_screen.h"
#include "practice/ui/drill_screen.h"
#include "practice/ui/practice_screen.h"
#include "practice/ui/weak_keys_screen.h"
#include "progress/ui/progress_screen.h"
#include "support/shell_services.h"
#include "typing/ui/history_screen.h"
#include "typing/ui/typing_test_screen.h"

namespace keystrel::host {
namespace {

// The casts are tried in turn and the first match wins, so a class derived from another one listed
// here would have to stand before it. An unknown class gives a text that matches no id, and a null
// pointer does the same.
QString kindOf(QWidget* screen) {
  if (qobject_cast<typing::ui::TypingTestScreen*>(screen)) return QStringLiteral("test");
  if (qobject_cast<typing::ui::HistoryScreen*>(screen)) return QStringLiteral("history");
  if (qobject_cast<keyboard::ui::FingerGuideScreen*>(screen)) return QStringLiteral("finger-guide");
  if (qobject_cast<course::ui::LearnScreen*>(screen)) return QStringLiteral("learn");
  if (qobject_cast<course::ui::LessonScreen*>(screen)) return QStringLiteral("lesson");
  if (qobject_cast<progress::ui::ProgressScreen*>(screen)) return QStringLiteral("progress");
  if (qobject_cast<practice::ui::PracticeScreen*>(screen)) return QStringLiteral("practice");
  if (qobject_cast<practice::ui::DrillScreen*>(screen)) return QStringLiteral("drill");
  if (qobject_cast<practice::ui::WeakKeysScreen*>(screen)) return QStringLiteral("weak-keys");
  if (qobject_cast<home::ui::HomeScreen*>(screen)) return QStringLiteral("home");
  if (qobject_cast<home::ui::HelpScreen*>(screen)) return QStringLiteral("help");
  if (qobject_cast<games::ui::PlayScreen*>(screen)) return QStringLiteral("play");
  if (qobject_cast<games::ui::RocketTypingScreen*>(screen)) return QStringLiteral("rocket-typing");
  if (qobject_cast<games::ui::CatchLetterScreen*>(screen)) return QStringLiteral("catch-letter");
  return QStringLiteral("something else");
}

// Every screen the frame can ask for is built by its feature, as a page named after its label.
TEST(AllScreens, EachFeatureAddsItsScreens) {
  testing::ShellServices services;
  const shell::ui::ScreenRegistry screens = allScreens();
  for (const shell::ScreenDefinition& definition : shell::screenTable()) {
    // The screen is built without a parent here, so the unique_ptr owns it and deletes it before
    // the next one is built.
    const std::unique_ptr<QWidget> screen(screens.build({definition.id, {}, {}}, services.context));
    ASSERT_TRUE(screen) << definition.idText.toStdString();
    EXPECT_EQ(kindOf(screen.get()), definition.idText);
    EXPECT_EQ(screen->accessibleName(), definition.label);
  }
}

}  // namespace
}  // namespace keystrel::host
