/*
 * Checks how a list of weak keys, ordered from the worst, becomes a round of two exercises. The
 * first covers all the drillable keys and the second at most the first three, each with its own
 * seed made from the round's seed. Keys the layout cannot type are dropped, and space gets special
 * treatment because it already separates the groups. An empty result tells the caller that there
 * is nothing to drill.
 */
#include "practice/weak_key_drill.h"

#include <gtest/gtest.h>

#include "course/drills.h"
#include "keyboard/keyboard_layouts.h"

namespace keystrel::practice {
namespace {

using course::ExerciseKind;

// Has the shape of a round seed: the drill seed weak-1 followed by round 0. The exercises add -1
// and -2 to it.
const QString kSeed = QStringLiteral("weak-1-0");

struct RoundCase {
  const char* name;
  QStringList weakKeys;
  QStringList trouble;  // what the second exercise drills
  QString secondPrompt;
};

void PrintTo(const RoundCase& c, std::ostream* out) {
  *out << c.name;
}

class WeakKeyRoundTest : public ::testing::TestWithParam<RoundCase> {};

// The expected text comes from course::keyDrill with the same keys and seed, so the test fixes
// which keys and seed are passed on, not the wording of the drill.
TEST_P(WeakKeyRoundTest, TheSecondExerciseNarrowsToTheWorstThree) {
  const RoundCase& c = GetParam();
  const QList<course::Exercise> exercises = weakKeyExercises(c.weakKeys, kSeed);
  ASSERT_EQ(exercises.size(), 2);
  EXPECT_EQ(exercises[0].id, "weak-1");
  EXPECT_EQ(exercises[0].content, course::keyDrill(c.weakKeys, kSeed + "-1"));
  EXPECT_EQ(exercises[0].focusKeys, c.weakKeys);
  EXPECT_EQ(exercises[1].id, "weak-2");
  EXPECT_EQ(exercises[1].content, course::keyDrill(c.trouble, kSeed + "-2"));
  EXPECT_EQ(exercises[1].focusKeys, c.trouble);
  EXPECT_EQ(exercises[1].prompt, c.secondPrompt);
}

// With four keys, j is dropped as the last and the prompt announces the three that remain. With
// three or fewer nothing is dropped, so the prompt only promises a new order.
INSTANTIATE_TEST_SUITE_P(
    Practice, WeakKeyRoundTest,
    ::testing::Values(
        RoundCase{"OneKey", {"e"}, {"e"}, "Once more, in a new order."},
        RoundCase{"ThreeKeys", {"e", "r", "t"}, {"e", "r", "t"}, "Once more, in a new order."},
        RoundCase{"FourKeys",
                  {"e", "r", "t", "j"},
                  {"e", "r", "t"},
                  "Now just the 3 giving you the most trouble."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WeakKeyDrill, AKeyOfTheLayoutThatNoCategoryHoldsIsStillDrilled) {
  const QList<course::Exercise> exercises = weakKeyExercises(
      {QStringLiteral("\u00F6")}, kSeed, keyboard::layoutById(QStringLiteral("de")));
  ASSERT_EQ(exercises.size(), 2);
  // The first group is the key four times over, followed by a space.
  EXPECT_TRUE(exercises[0].content.startsWith(QStringLiteral("\u00F6\u00F6\u00F6\u00F6 ")));
}

TEST(WeakKeyDrill, AWeakSpaceAloneIsPractisedThroughWords) {
  const QList<course::Exercise> exercises = weakKeyExercises({QStringLiteral(" ")}, kSeed);
  ASSERT_EQ(exercises.size(), 2);
  for (const course::Exercise& exercise : exercises) {
    EXPECT_EQ(exercise.kind, ExerciseKind::Words);
    EXPECT_EQ(exercise.focusKeys, QStringList{" "});
    // 13 spaces between words mean 14 words. The next check rules out a space at either end, which
    // would upset that count.
    EXPECT_EQ(exercise.content.count(' '), 13) << exercise.content.toStdString();
    EXPECT_FALSE(exercise.content.startsWith(' ') || exercise.content.endsWith(' '));
  }
  // The two exercises use different seeds, so the second is not a repeat of the first.
  EXPECT_NE(exercises[0].content, exercises[1].content);
}

// The space disappears from the focus keys as well as the text, so the round matches one for e
// alone. One key is left, so the second exercise has nothing to narrow.
TEST(WeakKeyDrill, BesideOtherKeysTheSpaceIsLeftToTheGapsBetweenGroups) {
  const QList<course::Exercise> exercises =
      weakKeyExercises({QStringLiteral(" "), QStringLiteral("e")}, kSeed);
  ASSERT_EQ(exercises.size(), 2);
  EXPECT_EQ(exercises[0].focusKeys, QStringList{"e"});
  EXPECT_EQ(exercises[0].content, course::keyDrill({QStringLiteral("e")}, kSeed + "-1"));
  EXPECT_EQ(exercises[1].prompt, "Once more, in a new order.");
}

TEST(WeakKeyDrill, SaysSoWhenNothingCanBeDrilled) {
  EXPECT_TRUE(weakKeyExercises({}, kSeed).isEmpty());
  // Weak on a German keyboard, then the learner moved to a US one.
  EXPECT_TRUE(weakKeyExercises({QStringLiteral("\u00F6")}, kSeed).isEmpty());
  // Two rules apply here: the German key is dropped because the default layout lacks it, and the
  // space because e remains beside it.
  EXPECT_EQ(drillableWeakKeys({QStringLiteral("\u00F6"), QStringLiteral(" "), QStringLiteral("e")}),
            QStringList{"e"});
}

}  // namespace
}  // namespace keystrel::practice
