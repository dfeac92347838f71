/*
 * Drives the drill screen from opening to result, as a learner would, over services held in
 * memory. Screens are opened by place through the registry, typed to the end or dropped halfway,
 * and then checked against the learning record, the database commits and the navigation. Effects
 * on the record and database are read after settle(), which runs pending events and queued tasks.
 * The rule under test is that only a finished drill leaves a trace.
 */
#include "practice/ui/drill_screen.h"

#include <QApplication>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "course/learning_record_value.h"
#include "course/ui/exercise_session_view.h"
#include "practice/practice_category.h"
#include "practice/practice_exercises.h"
#include "practice/ui/practice_screens.h"
#include "practice/ui/practice_test_support.h"
#include "shell/interface_preferences.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/text_link.h"
#include "shell/ui/screen_registry.h"
#include "support/shell_services.h"

namespace keystrel::practice::ui {
namespace {

class DrillScreenTest : public ::testing::Test, public testing::PracticeScreenFixture {
 protected:
  // Builds the screen the way the shell does, from a place and the registered factories. The
  // registry is local and gone on return, so the screen must not depend on it. The cast gives null
  // if the place builds another kind of screen.
  DrillScreen* open(const QString& practiceId) {
    shell::ui::ScreenRegistry screens;
    registerScreens(screens);
    return show(qobject_cast<DrillScreen*>(
        screens.build(shell::ScreenPlace::drill(practiceId), services.context)));
  }
};

TEST_F(DrillScreenTest, AnUnknownPracticeSaysSoAndOffersTheWayBack) {
  DrillScreen* screen = open("no-such-drill");
  // There is no session for an unknown id, so code that reaches through session() must check for
  // null first.
  EXPECT_EQ(screen->session(), nullptr);
  const auto headings = screen->findChildren<shell::ui::HeadingLabel*>();
  ASSERT_EQ(headings.size(), 1);
  EXPECT_EQ(headings[0]->text(), "Practice not found");
  const auto links = screen->findChildren<shell::ui::TextLink*>();
  ASSERT_EQ(links.size(), 1);
  EXPECT_EQ(links[0]->text(), "All practice");
  links[0]->click();
  EXPECT_EQ(services.navigation.place().screen, shell::ScreenId::Practice);
}

TEST_F(DrillScreenTest, AFinishedDrillRecordsItsKeysAndAnAbandonedOneNothing) {
  DrillScreen* screen = open("home-row");
  course::ExerciseSession& session = screen->session()->session();
  EXPECT_EQ(session.phase(), course::SessionPhase::Practice) << "a drill has no intro";
  EXPECT_EQ(session.exerciseCount(), 4);
  EXPECT_TRUE(screen->seed().startsWith("home-row-"));

  // Passing true makes the first character of each exercise wrong, so the recorded figures include
  // misses as well as hits.
  testing::typeToTheEnd(session, true);
  ASSERT_EQ(session.phase(), course::SessionPhase::Result);
  settle();
  // A copy, not a reference, because it is also the baseline for the abandoned drill below.
  const course::KeyStatsMap stats = session.result()->keyStats;
  EXPECT_FALSE(stats.isEmpty());
  EXPECT_EQ(elsewhere.record()->keyStats, stats) << "shown elsewhere at once";
  EXPECT_GT(static_cast<int>(services.database->committed.size()), 0);
  ASSERT_NE(testing::buttonNamed(screen, "All practice"), nullptr);
  testing::buttonNamed(screen, "All practice")->click();
  EXPECT_EQ(services.navigation.place().screen, shell::ScreenId::Practice);

  // Another drill left partway through adds nothing and writes nothing.
  const int commits = static_cast<int>(services.database->committed.size());
  {
    // The layout makes the second drill a child of this widget, so the end of the block destroys
    // the screen in the middle of its session.
    QWidget other;
    auto* column = new QVBoxLayout(&other);
    auto* left = new DrillScreen(services.context, "numbers");
    column->addWidget(left);
    testing::typeRestOfExercise(left->session()->session());
    testing::typeRestOfExercise(left->session()->session());
    // Two exercises are complete and the third is untouched, so there are real keystrokes that
    // could have been saved by mistake.
    EXPECT_EQ(left->session()->session().exerciseIndex(), 2);
  }
  // Runs whatever the destroyed screen may have queued, so a late write would show up in the two
  // checks below.
  settle();
  EXPECT_EQ(elsewhere.record()->keyStats, stats);
  EXPECT_EQ(static_cast<int>(services.database->committed.size()), commits);
}

TEST_F(DrillScreenTest, AChangeOfLayoutStartsTheSameDrillAgain) {
  DrillScreen* screen = open("home-row");
  const QString seed = screen->seed();
  // Moves the session off its first exercise; otherwise index 0 after the change would prove
  // nothing.
  testing::typeRestOfExercise(screen->session()->session());
  services.preferences.chooseLayout("fr");
  settle();
  EXPECT_EQ(screen->seed(), seed);
  // Fetched again after the change, so the checks read the session the screen holds now.
  const course::ExerciseSession& session = screen->session()->session();
  EXPECT_EQ(session.exerciseIndex(), 0);
  EXPECT_EQ(session.keystrokes(), 0);
  // Builds the expected drill from the old seed and the new layout. The positions stay the same
  // and the characters change, so the row that started with aaaa now starts with qqqq.
  const QList<course::Exercise> expected = practiceExercises(
      *practiceCategoryById("home-row"), seed, services.preferences.currentLayout());
  EXPECT_EQ(session.typing().text, expected[0].content);
  EXPECT_TRUE(session.typing().text.contains(u'm')) << "the French home row ends in M";
}

}  // namespace
}  // namespace keystrel::practice::ui
