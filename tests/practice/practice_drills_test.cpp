/*
 * Checks how a practice category id turns into everything a learner sees: its group, keys,
 * exercises, card preview and drill seed. The two helpers below turn ids into the references the
 * functions take. Category keys are position codes, and passing a layout translates them into the
 * characters that layout types, which is why the tests compare several layouts. Exercises are
 * built from a seed string, so a test can repeat a drill exactly or ask for a different one.
 */
#include <gtest/gtest.h>

#include "keyboard/keyboard_layouts.h"
#include "practice/card_preview.h"
#include "practice/drill_seed.h"
#include "practice/practice_category.h"
#include "practice/practice_exercises.h"
#include "practice/recommended_drill.h"
#include "support/sequence_random.h"

namespace keystrel::practice {
namespace {

// Throws on an unknown id, so a mistyped category fails its own test with the id in the message
// instead of dereferencing a null pointer.
const PracticeCategory& category(const char* id) {
  const PracticeCategory* found = practiceCategoryById(QString::fromLatin1(id));
  if (!found) throw std::invalid_argument(id);
  return *found;
}

const keyboard::KeyboardLayout& layout(const char* id) {
  return keyboard::layoutById(QString::fromLatin1(id));
}

TEST(PracticeCategories, LookUpByIdInTheirGroups) {
  EXPECT_EQ(practiceCategories().size(), 8);
  EXPECT_EQ(practiceCategoryById(QStringLiteral("top-row"))->group, "skill");
  EXPECT_EQ(practiceCategoryById(QStringLiteral("words"))->keys.size(), 25);
  // An unknown id gives a null pointer, so callers that take ids from outside must check before
  // dereferencing.
  EXPECT_EQ(practiceCategoryById(QStringLiteral("nothing")), nullptr);
  for (const PracticeCategory& each : practiceCategories()) {
    // Matches the group by id, so a category whose group is missing from practiceGroups() fails
    // here, with its own id printed.
    const bool grouped =
        std::any_of(practiceGroups().begin(), practiceGroups().end(),
                    [&](const PracticeGroup& group) { return group.id == each.group; });
    EXPECT_TRUE(grouped) << each.id.toStdString();
  }
}

struct RecommendationCase {
  const char* name;
  QStringList weakKeys;
  // Empty when no drill should be recommended; held is then left empty and is not compared.
  std::optional<QString> category;
  QStringList held;
};

void PrintTo(const RecommendationCase& c, std::ostream* out) {
  *out << c.name;
}

class RecommendedDrillTest : public ::testing::TestWithParam<RecommendationCase> {};

// The two has_value() results are compared first, so a missing drill fails cleanly and the early
// return covers the cases that expect none. The held keys are compared as a list, so they must
// also keep the order of the weak keys.
TEST_P(RecommendedDrillTest, HoldsTheMostWeakKeys) {
  const RecommendationCase& c = GetParam();
  const std::optional<RecommendedDrill> drill = recommendedDrill(c.weakKeys);
  ASSERT_EQ(drill.has_value(), c.category.has_value());
  if (!drill) return;
  EXPECT_EQ(drill->category->id, *c.category);
  EXPECT_EQ(drill->keys, c.held);
}

// The category that holds the most weak keys wins. For g, a and f, left-hand holds all three while
// home-row holds only a and f, so left-hand is chosen despite being the larger category.
INSTANTIATE_TEST_SUITE_P(
    Practice, RecommendedDrillTest,
    ::testing::Values(
        // top-row and left-hand hold two each; top-row has fewer keys.
        RecommendationCase{"FewerKeysWinATie", {"e", "r", "j"}, "top-row", {"e", "r"}},
        RecommendationCase{"MostKeysWin", {"g", "a", "f"}, "left-hand", {"g", "a", "f"}},
        RecommendationCase{"FirstOfEqualSize", {"j"}, "home-row", {"j"}},
        RecommendationCase{"DigitsAreCodes", {"7"}, "numbers", {"7"}},
        // "ö" types on the German layout but is no category's code.
        RecommendationCase{"NoCategoryHoldsIt", {"\u00F6"}, std::nullopt, {}},
        RecommendationCase{"NoWeakKeys", {}, std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PracticeExercises, KeyDrillsMakeFourExercisesFromTheSeed) {
  const QList<course::Exercise> exercises =
      practiceExercises(category("home-row"), QStringLiteral("home-row-1"));
  ASSERT_EQ(exercises.size(), 4);
  EXPECT_EQ(exercises[0].id, "home-row-repeat");
  EXPECT_EQ(exercises[0].content, "aaaa ssss dddd ffff jjjj kkkk llll ;;;;");
  EXPECT_EQ(exercises[1].id, "home-row-alternate");
  // Splitting on a space counts the groups, so a doubled, leading or trailing space would also
  // change the number.
  EXPECT_EQ(exercises[2].content.split(' ').size(), 10);
  EXPECT_EQ(exercises[3].kind, course::ExerciseKind::Words);
  EXPECT_EQ(exercises[3].content.split(' ').size(), 10);
  // The same seed must rebuild an equal list. For a second seed only the third exercise is
  // compared, because the first just repeats each key four times in order and has nothing to
  // shuffle.
  EXPECT_EQ(practiceExercises(category("home-row"), QStringLiteral("home-row-1")), exercises);
  EXPECT_NE(practiceExercises(category("home-row"), QStringLiteral("home-row-2"))[2].content,
            exercises[2].content);
}

TEST(PracticeExercises, NumbersAreDigitsOnEveryLayoutAndOtherKeysFollowIt) {
  for (const char* id : {"us", "fr", "de"}) {
    const QList<course::Exercise> numbers =
        practiceExercises(category("numbers"), QStringLiteral("numbers-5"), layout(id));
    // The digit row of a French keyboard types digits only with Shift, yet this drill still asks
    // for plain digits.
    EXPECT_EQ(numbers[0].content, "1111 2222 3333 4444 5555 6666 7777 8888 9999 0000") << id;
  }
  // The codes a and ; name positions. On the French layout those positions type q and m, so the
  // row runs from q to m.
  EXPECT_EQ(practiceCharacters(category("home-row"), layout("fr")),
            (QStringList{"q", "s", "d", "f", "j", "k", "l", "m"}));
  EXPECT_EQ(practiceExercises(category("home-row"), QStringLiteral("s"), layout("fr"))[0].content,
            "qqqq ssss dddd ffff jjjj kkkk llll mmmm");
}

TEST(PracticeExercises, TheWordsDrillNeverOffersGOrH) {
  // Each seed picks its own words, so a single seed could miss a stray g or h by luck. Forty seeds
  // make that much less likely.
  for (int visit = 0; visit < 40; ++visit) {
    for (const course::Exercise& exercise :
         practiceExercises(category("words"), QStringLiteral("words-%1").arg(visit))) {
      EXPECT_EQ(exercise.content.split(' ').size(), 14);
      EXPECT_FALSE(exercise.content.contains('g') || exercise.content.contains('h'))
          << exercise.content.toStdString();
    }
  }
}

// Each exercise joins two sentences with a space, so the two exercises cover four sentences.
TEST(PracticeExercises, SentencesAreTwoPairs) {
  const QList<course::Exercise> exercises =
      practiceExercises(category("sentences"), QStringLiteral("sentences"));
  ASSERT_EQ(exercises.size(), 2);
  EXPECT_EQ(exercises[0].id, "sentences-1");
  EXPECT_EQ(exercises[0].content,
            "We walk to the river every morning. They found the old map under the table.");
  EXPECT_EQ(exercises[1].kind, course::ExerciseKind::Sentence);
}

TEST(CardPreview, ExamplesOnUs) {
  EXPECT_EQ(cardExample(category("sentences")), "Every answer starts with a better question.");
  EXPECT_EQ(cardExample(category("words")), "step read part world toward stand");
  // A drill made of keys has no example text; its card shows rows of keys instead.
  EXPECT_TRUE(cardExample(category("home-row")).isEmpty());
}

// The home row splits 4 and 4, with labels in capitals although the codes are lower case. A
// category that spans several keyboard rows gives one PreviewRow for each, so left-hand gives
// three.
TEST(CardPreview, KeyRowsSplitByHand) {
  const QList<PreviewRow> home = cardKeyRows(category("home-row"), layout("us"));
  ASSERT_EQ(home.size(), 1);
  QStringList left, right;
  for (const PreviewKey& key : home[0].left)
    left.append(key.label);
  for (const PreviewKey& key : home[0].right)
    right.append(key.label);
  EXPECT_EQ(left, (QStringList{"A", "S", "D", "F"}));
  EXPECT_EQ(right, (QStringList{"J", "K", "L", ";"}));
  EXPECT_EQ(cardKeyRows(category("left-hand"), layout("us")).size(), 3);
  // On a French keyboard the top-left letter key types "a".
  EXPECT_EQ(cardKeyRows(category("top-row"), layout("fr"))[0].left[0].label, "A");
}

TEST(DrillSeeds, CarryTheIdAndANumberUpToNineHundredMillion) {
  testing::SequenceRandom lowest({0});
  EXPECT_EQ(categoryDrillSeed(QStringLiteral("top-row"), lowest), "top-row-0");
  // The largest 32-bit value must land on 999999999, which fits scaling into a range of 1000000000
  // values. Taking a remainder instead would give 294967295.
  testing::SequenceRandom highest({0xFFFFFFFFu});
  EXPECT_EQ(weakKeysDrillSeed(highest), "weak-999999999");
  // The round number is appended to the drill's seed, so each round of one drill gets a seed of
  // its own.
  EXPECT_EQ(weakKeyRoundSeed(QStringLiteral("weak-1"), 0), "weak-1-0");
}

}  // namespace
}  // namespace keystrel::practice
