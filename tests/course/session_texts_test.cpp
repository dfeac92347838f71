/*
 * Checks the wording shown around a session: the resume card, counters and accuracy, the result
 * titles, and the lines for a key pressed while exploring. The first group reads its figures from
 * an ExerciseSession that is built but never started, with or without a checkpoint. The explore
 * texts need only a key and a layout, so a table covers them.
 */
#include "course/session_texts.h"

#include <gtest/gtest.h>

#include "course/exercise_session.h"
#include "keyboard/keyboard_layouts.h"
#include "support/manual_clock.h"
#include "support/manual_timers.h"

namespace keystrel::course {
namespace {

const keyboard::KeyboardLayout& us() {
  return keyboard::layoutById(QStringLiteral("us"));
}

class SessionTextsTest : public ::testing::Test {
 protected:
  // Six identical drills give the "of 6" in the expected texts. The session is returned as a
  // temporary and so is built directly in the caller's variable, without a copy or a move.
  ExerciseSession session(std::optional<Checkpoint> resume) {
    QList<Exercise> exercises;
    for (int i = 0; i < 6; ++i)
      exercises.append({QString::number(i), ExerciseKind::Drill, QStringLiteral("asdf"), {}, {}});
    return ExerciseSession(timers, {QStringLiteral("Home row"), &us(),
                                    QStringList{QStringLiteral("Rest your fingers.")}, exercises,
                                    85, std::move(resume)});
  }

  testing::ManualClock clock;
  testing::ManualTimers timers{clock};
};

TEST_F(SessionTextsTest, TheResumeCardCountsWhatTheCheckpointCarried) {
  // Index 2 means two exercises are done and the third is next, hence "exercise 3". One error in 8
  // keystrokes leaves 7 / 8 = 87.5%.
  ExerciseSession resumed = session(Checkpoint{QStringLiteral("home-row"), 2, 8, 1, {}, {}});
  const ResumeCard card = resumeCard(resumed);
  EXPECT_EQ(card.body,
            "2 of 6 exercises done, 87.5% accurate so far. Pick up at exercise 3, or begin again.");
  EXPECT_EQ(card.resumeLabel, "Resume at exercise 3");
  EXPECT_EQ(exerciseCounter(resumed), "Exercise 3 of 6");
  EXPECT_EQ(accuracyFigure(resumed), "87.5%");
}

TEST_F(SessionTextsTest, TheFiguresBeforeTheFirstKeystroke) {
  ExerciseSession fresh = session(std::nullopt);
  // The title is "Home row"; its capital is lowered because it now stands inside a phrase.
  EXPECT_EQ(startButtonLabel(fresh.title()), "Start home row");
  EXPECT_EQ(exerciseCounter(fresh), "Exercise 1 of 6");
  // With no keystrokes there is no ratio to show, so words take the place of a percentage.
  EXPECT_EQ(accuracyFigure(fresh), "not started");
}

TEST(ResultWords, FollowTheStars) {
  EXPECT_EQ(resultWords(3).title, "Perfect work");
  EXPECT_EQ(resultWords(2).title, "Well done");
  EXPECT_EQ(resultWords(1).title, "Good start");
  EXPECT_EQ(resultWords(0).title, "Keep going");
}

// An empty keyLabel also means that no target key is expected, which is why the rows have no
// separate flag for it.
struct ExploreViewCase {
  const char* name;
  std::optional<QString> exploredKey;
  QString keyLabel;
  QString fingerLine;
  QString message;
  QString announcement;
};

// Without this, GoogleTest would print the parameter as raw bytes.
void PrintTo(const ExploreViewCase& c, std::ostream* out) {
  *out << c.name;
}

class ExploreViewTest : public ::testing::TestWithParam<ExploreViewCase> {};

TEST_P(ExploreViewTest, ShowsTheExploredKey) {
  const ExploreViewCase& c = GetParam();
  const ExploreView view = exploreView(c.exploredKey, us());
  // Ties the highlighted key to its label: a row must have both or neither.
  EXPECT_EQ(view.target.has_value(), !c.keyLabel.isEmpty());
  EXPECT_EQ(view.keyLabel, c.keyLabel);
  EXPECT_EQ(view.fingerLine, c.fingerLine);
  EXPECT_EQ(view.message, c.message);
  EXPECT_EQ(view.announcement, c.announcement);
}

const QString kFirstPress =
    QStringLiteral("Press any key on your keyboard to see which finger it belongs to.");
const QString kKeepGoing = QStringLiteral("Press another key to keep exploring.");

// Two kinds of key have no target, and they differ in their texts. A plain character missing from
// the layout, such as é on us, looks as if nothing had been pressed. A key with the "other:"
// prefix gets a message and an announcement; the dead key has its own message but shares the
// announcement with F5.
INSTANTIATE_TEST_SUITE_P(
    Explore, ExploreViewTest,
    ::testing::Values(ExploreViewCase{"NothingYet", std::nullopt, {}, {}, kFirstPress, {}},
                      ExploreViewCase{"Letter", "j", "J", "Use your right index", kKeepGoing,
                                      "J is pressed with your right index."},
                      ExploreViewCase{"LeftShift", "ShiftLeft", "Shift", "Use your left pinky",
                                      kKeepGoing, "Shift is pressed with your left pinky."},
                      ExploreViewCase{"NotOnTheLayout", "\u00E9", {}, {}, kFirstPress, {}},
                      ExploreViewCase{"DeadKey",
                                      "other:Dead",
                                      {},
                                      {},
                                      "That key puts an accent on the next letter.",
                                      "That key is not on the keyboard drawn below."},
                      ExploreViewCase{"OtherKey",
                                      "other:F5",
                                      {},
                                      {},
                                      "That key is not on the part of the keyboard drawn below.",
                                      "That key is not on the keyboard drawn below."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keystrel::course
