/*
 * Takes the weak keys screen through a whole round: choosing the keys, typing, the report of
 * before and after, and the next round. The keys of a round are fixed when it starts, so changes
 * recorded elsewhere wait until the learner asks for a new drill. When nothing can be drilled
 * there is no session, and a card with two ways out takes its place. The tests write to the record
 * before opening the screen, because that is when the first round is chosen.
 */
#include "practice/ui/weak_keys_screen.h"

#include <QApplication>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "course/key_stats_recorder.h"
#include "course/learning_record_value.h"
#include "course/ui/exercise_session_view.h"
#include "practice/ui/practice_test_support.h"
#include "practice/ui/weak_key_list.h"
#include "practice/ui/weak_keys_report_view.h"
#include "shell/interface_preferences.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "support/shell_services.h"

namespace keystrel::practice::ui {
namespace {

// Searches all descendants, not just direct children, so a heading is found however deeply it is
// nested.
QStringList headingsIn(const QWidget* widget) {
  QStringList texts;
  for (const auto* heading : widget->findChildren<shell::ui::HeadingLabel*>())
    texts.append(heading->text());
  return texts;
}

class WeakKeysScreenTest : public ::testing::Test, public testing::PracticeScreenFixture {
 protected:
  WeakKeysScreen* open() { return show(new WeakKeysScreen(services.context)); }
};

TEST_F(WeakKeysScreenTest, WithNothingToDrillTheCardSaysWhyAndWhereToGo) {
  struct Case {
    const char* name;
    course::KeyStatsMap typed;
    const char* title;
  };
  // Both titles lead to the same card. An empty record says there is nothing yet, while any
  // recorded typing says there are no weak keys, even if a key is weak but cannot be typed here.
  const Case cases[] = {
      {"NothingTyped", {}, "Nothing to practise yet"},
      {"AllAccurate", testing::tenPressesEach({{"a", 0}}), "No weak keys to work on"},
      // Typed on the German keyboard, then drilled on the US one, which has no such key.
      {"OnlyAKeyThisLayoutLacks",
       testing::tenPressesEach({{QStringLiteral("\u00F6"), 4}}, keyboard::layoutById("de")),
       "No weak keys to work on"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The services last for the whole test, so figures from one case would add up with those of
    // the next without this reset.
    elsewhere.resetProgress();
    elsewhere.recordKeyStats(c.typed);
    // Lives on the stack and stays out of show(), which installs a layout on the shared window; a
    // widget can have only one. Each case therefore gets a fresh screen that is destroyed before
    // the next.
    WeakKeysScreen screen(services.context);
    EXPECT_EQ(screen.session(), nullptr);
    EXPECT_TRUE(headingsIn(screen.roundPart()).contains(c.title));
    testing::buttonNamed(screen.roundPart(), "Go to lessons")->click();
    EXPECT_EQ(services.navigation.place().screen, shell::ScreenId::Learn);
    testing::buttonNamed(screen.roundPart(), "Take a typing test")->click();
    EXPECT_EQ(services.navigation.place().screen, shell::ScreenId::Test);
  }
}

// Space cannot form a key drill by itself because it is what separates the groups. The round uses
// words instead, where the gaps give the practice, and still names the space as its focus key.
TEST_F(WeakKeysScreenTest, AWeakSpaceAloneIsDrilledThroughWords) {
  elsewhere.recordKeyStats(testing::tenPressesEach({{QStringLiteral(" "), 3}}));
  WeakKeysScreen* screen = open();
  ASSERT_NE(screen->session(), nullptr);
  const course::ExerciseSession& session = screen->session()->session();
  EXPECT_EQ(session.exerciseCount(), 2);
  EXPECT_EQ(session.exercise().focusKeys, QStringList{" "});
  EXPECT_TRUE(session.typing().text.contains(u' '));
  EXPECT_EQ(screen->summary()->spokenLines(),
            QStringList{"Space, 70% accurate, Thumb, 10 presses"});
}

TEST_F(WeakKeysScreenTest, TheRoundKeepsItsKeysAndReportsBeforeAndAfter) {
  elsewhere.recordKeyStats(testing::tenPressesEach({{"e", 3}, {"r", 2}, {"j", 1}}));
  WeakKeysScreen* screen = open();
  EXPECT_EQ(screen->round(), 0);
  EXPECT_TRUE(headingsIn(screen).contains("3 keys in this drill"));
  EXPECT_EQ(screen->summary()->spokenLines(),
            QStringList({"E, 70% accurate, Left middle, 10 presses",
                         "R, 80% accurate, Left index, 10 presses",
                         "J, 90% accurate, Right index, 10 presses"}));
  // This reference serves the first round only. After the new drill begins, the session is fetched
  // through the screen again.
  course::ExerciseSession& session = screen->session()->session();
  EXPECT_EQ(session.exercise().focusKeys, QStringList({"e", "r", "j"}));

  // Keys that slip elsewhere meanwhile leave this round as it was.
  elsewhere.recordKeyStats(testing::tenPressesEach({{"k", 5}}));
  // At 5 wrong of 10, k is now weaker than the other three, yet the round still has the three keys
  // it started with.
  EXPECT_EQ(screen->roundKeys().size(), 3);

  testing::typeToTheEnd(session);
  // Lets the finished session reach the record and the report view before either is read.
  settle();
  const auto reports = screen->findChildren<WeakKeysReportView*>();
  ASSERT_EQ(reports.size(), 1);
  const QStringList lines = reports[0]->spokenLines();
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].startsWith("E, Before 70%, This drill ")) << lines[0].toStdString();
  // The drill is typed without a mistake, so e stands at 100% in it against 70% before.
  EXPECT_TRUE(lines[0].contains(", Up ")) << "every key typed right raises it";
  // Attempts add up: the 10 recorded at the start plus those of this drill. Saving the result
  // twice, or replacing the old figures, would break the sum.
  EXPECT_EQ(elsewhere.record()->keyStats.find("e")->attempts,
            10 + session.result()->keyStats.find("e")->attempts);

  testing::buttonNamed(screen, "New drill from your latest weak keys")->click();
  settle();
  EXPECT_EQ(screen->round(), 1);
  // The latest weak keys, with this drill's keystrokes and the key that slipped meanwhile.
  EXPECT_EQ(screen->roundKeys(), elsewhere.weakKeys());
  // k starts from 5 right of 10 and e from 7 of 10, and the faultless drill can only have raised
  // e, so k leads the new round.
  EXPECT_EQ(screen->roundKeys().first().key, "k");
  EXPECT_EQ(screen->session()->session().phase(), course::SessionPhase::Practice);
  EXPECT_EQ(screen->session()->session().exercise().focusKeys.first(), "k");
}

TEST_F(WeakKeysScreenTest, AChangeOfLayoutStartsTheSameRoundAgain) {
  elsewhere.recordKeyStats(testing::tenPressesEach({{"e", 3}}));
  WeakKeysScreen* screen = open();
  const QString text = screen->session()->session().typing().text;
  // Leaves the first exercise behind, so index 0 after the change shows that typing really started
  // over.
  testing::typeRestOfExercise(screen->session()->session());
  services.preferences.chooseLayout("uk");
  settle();
  EXPECT_EQ(screen->round(), 0);
  EXPECT_EQ(screen->session()->session().exerciseIndex(), 0);
  // These characters are the same on both layouts, so equal text shows that the round was rebuilt
  // from the same seed and keys.
  EXPECT_EQ(screen->session()->session().typing().text, text);
}

}  // namespace
}  // namespace keystrel::practice::ui
