/*
 * Pins the rules behind the typing games as calls with expected results: cleaning stored settings,
 * describing them, choosing words, judging keys, scoring, stepping the difficulty and picking the
 * next target. Most groups are tables, so a changed threshold or word list shows up as one named
 * row. Stored data starts as JSON text and goes through the parser before it is normalised. Random
 * choices read a scripted list of draws, which makes the number and order of draws part of the
 * tested behaviour. The settings constants are shared between groups, so changing one affects
 * several tables.
 */
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "games/challenge_bests.h"
#include "games/challenge_settings.h"
#include "games/challenge_target.h"
#include "games/difficulty_window.h"
#include "games/exact_rounding.h"
#include "games/game_judgement.h"
#include "games/game_scoring.h"
#include "games/row_key_sets.h"
#include "keyboard/keyboard_layouts.h"
#include "scripted_random.h"

namespace keystrel::games {
namespace {

using records::Json;

// The arguments follow the member order of ChallengeSettings, because the return statement fills
// it by position. Reordering the members would break this helper or silently swap values.
ChallengeSettings settingsOf(ChallengeType type, Difficulty difficulty, ChallengeFocus focus,
                             WordLengthOption length, int seconds) {
  return {type, difficulty, focus, length, seconds};
}

struct NormaliseCase {
  const char* name;
  const char* stored;
  ChallengeSettings expected;
};

// GoogleTest finds this overload by argument type and uses it to print the parameter, so a failing
// case shows its name instead of raw bytes.
void PrintTo(const NormaliseCase& c, std::ostream* out) {
  *out << c.name;
}

class NormaliseChallengeSettingsTest : public ::testing::TestWithParam<NormaliseCase> {};

// Text that does not parse becomes a null Json through value_or, so it would take the same path as
// the "Nothing" case. Each field falls back by itself: a lone type of "words" is kept while the
// other fields take their defaults. Values are neither converted nor matched loosely, so the text
// "300" is no duration and "Hard" is no difficulty. A duration of 0 is an allowed value and must
// not be mistaken for an absent one.
TEST_P(NormaliseChallengeSettingsTest, KeepsOnlyAllowedValues) {
  const NormaliseCase& c = GetParam();
  const Json stored = records::parseJsonText(QString::fromUtf8(c.stored)).value_or(Json());
  EXPECT_EQ(normaliseChallengeSettings(stored), c.expected);
}

// Left without values on purpose of comparison: whatever the type's own defaults are is what bad
// input must turn into. The round trip test below spells those defaults out, with 120 seconds as
// the duration.
const ChallengeSettings kDefaults;

INSTANTIATE_TEST_SUITE_P(
    Cases, NormaliseChallengeSettingsTest,
    ::testing::Values(
        NormaliseCase{"Nothing", "null", kDefaults}, NormaliseCase{"List", "[1,2]", kDefaults},
        NormaliseCase{"UnknownValues",
                      R"({"type":"numbers","difficulty":"insane","focus":"x","wordLength":9})",
                      kDefaults},
        NormaliseCase{"DurationNotAllowed", R"({"duration":90})", kDefaults},
        NormaliseCase{"DurationAsText", R"({"duration":"300"})", kDefaults},
        NormaliseCase{"OnlyTypeWords", R"({"type":"words"})",
                      settingsOf(ChallengeType::Words, Difficulty::Easy, ChallengeFocus::Normal,
                                 WordLengthOption::Any, 120)},
        NormaliseCase{"AllFields",
                      R"({"type":"mixed","difficulty":"expert","focus":"weak",)"
                      R"("wordLength":"long","duration":0,"extra":true})",
                      settingsOf(ChallengeType::Mixed, Difficulty::Expert, ChallengeFocus::Weak,
                                 WordLengthOption::Long, 0)},
        NormaliseCase{"CaseMatters", R"({"type":"Words","difficulty":"Hard"})", kDefaults}));

// The settings here differ from the defaults in every field, so a field lost on the way through
// JSON would come back as its default and fail the comparison. The text comparison also fixes the
// key order, which is not alphabetical and so depends on a Json type that keeps insertion order.
TEST(ChallengeSettingsTest, RoundTripsThroughItsJson) {
  const ChallengeSettings settings = settingsOf(ChallengeType::Words, Difficulty::Hard,
                                                ChallengeFocus::Mixed, WordLengthOption::Short, 60);
  EXPECT_EQ(normaliseChallengeSettings(challengeSettingsJson(settings)), settings);
  EXPECT_EQ(records::jsonText(challengeSettingsJson(kDefaults)),
            R"({"type":"letters","difficulty":"easy","focus":"normal","wordLength":"any",)"
            R"("duration":120})");
}

struct DescribeCase {
  ChallengeSettings settings;
  QString endlessLabel;
  QString expected;
};

class DescribeChallengeTest : public ::testing::TestWithParam<DescribeCase> {};

// The word length appears for words and mixed sessions, even when it is "any length", and is
// dropped for letters. The label passed in replaces only the text for a duration of 0; timed
// sessions show minutes, so 300 seconds reads "5 min".
TEST_P(DescribeChallengeTest, JoinsThePartsThatApply) {
  EXPECT_EQ(describeChallenge(GetParam().settings, GetParam().endlessLabel), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DescribeChallengeTest,
    ::testing::Values(
        DescribeCase{kDefaults, kDefaultEndlessLabel, "Letters, Easy, all keys, 2 min"},
        DescribeCase{settingsOf(ChallengeType::Words, Difficulty::Medium, ChallengeFocus::Weak,
                                WordLengthOption::Any, 0),
                     kDefaultEndlessLabel,
                     "Words, Medium, weak keys, any length, endless with three lives"},
        // A letters session never mentions a word length.
        DescribeCase{settingsOf(ChallengeType::Letters, Difficulty::Hard, ChallengeFocus::Mixed,
                                WordLengthOption::Long, 300),
                     kDefaultEndlessLabel, "Letters, Hard, mixed, 5 min"},
        DescribeCase{settingsOf(ChallengeType::Mixed, Difficulty::Beginner, ChallengeFocus::Normal,
                                WordLengthOption::Long, 60),
                     kDefaultEndlessLabel, "Mixed, Beginner, all keys, 7 and up letters, 1 min"},
        DescribeCase{settingsOf(ChallengeType::Words, Difficulty::Easy, ChallengeFocus::Normal,
                                WordLengthOption::Short, 0),
                     "endless", "Words, Easy, all keys, 3 to 4 letters, endless"}));

// The fallback depends on the function: a duration of 90 is named "Endless" here, while
// normalising a stored 90 gives the default of 120 seconds. Normalise first if the name has to
// agree with the session that is played.
TEST(ChallengeNamesTest, UnknownIdsTakeTheirFallbacks) {
  EXPECT_EQ(challengeTypeName(u"numbers"), "Letters");
  EXPECT_EQ(challengeTypeName(u"mixed"), "Mixed");
  EXPECT_EQ(durationName(90), "Endless");
  EXPECT_EQ(durationName(300), "5 min");
  EXPECT_EQ(difficultyById(u"insane").difficulty, Difficulty::Easy);
}

// Holds only the first words of the expected list plus its full size, so long results can be
// checked without writing them all out.
struct WeakWordsCase {
  const char* name;
  QStringList weakKeys;
  QStringList expectedStart;
  qsizetype expectedSize;
};

void PrintTo(const WeakWordsCase& c, std::ostream* out) {
  *out << c.name;
}

class WordsWithWeakKeysTest : public ::testing::TestWithParam<WeakWordsCase> {};

// With enough matches the result is sorted by length, from "toy" with 3 letters to "keyboard" with
// 8; "typing", "yellow" and "monkey" show that equal lengths are not put in alphabetical order.
// Otherwise the weak keys are ignored and all 30 three-letter words come back. Matching respects
// case, so "Y" finds nothing and takes that fallback.
TEST_P(WordsWithWeakKeysTest, ShortestFirstOrTheThreeLetterGroup) {
  const QStringList words = wordsWithWeakKeys(GetParam().weakKeys);
  // mid stops at the end of a short list, so a result with too few words fails the comparison
  // instead of reading past the end.
  EXPECT_EQ(words.mid(0, GetParam().expectedStart.size()), GetParam().expectedStart);
  EXPECT_EQ(words.size(), GetParam().expectedSize);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordsWithWeakKeysTest,
    ::testing::Values(
        WeakWordsCase{
            "Y", {"y"}, {"toy", "happy", "typing", "yellow", "monkey", "bicycle", "keyboard"}, 7},
        // Only "zip" matches: too few, so the three-letter group.
        WeakWordsCase{"QAndZ", {"q", "z"}, {"cat", "dog", "sun"}, 30},
        WeakWordsCase{"KAndX", {"k", "x"}, {"box", "fox", "kid", "cake", "duck"}, 16},
        WeakWordsCase{"NoWeakKeys", {}, {"cat", "dog"}, 30},
        WeakWordsCase{"CaseMatters", {"Y"}, {"cat"}, 30}));

// Both ends of the range are included: 7 to 8 gives eight words of 7 letters, then six of 8. The
// order matters as well as the content, because a scripted draw picks by index in the target tests
// below. A range beyond the longest word gives an empty list.
TEST(GameWordsTest, LengthRangesFollowTheFlatList) {
  EXPECT_EQ(gameWordList().size(), 117);
  EXPECT_EQ(wordsInLengthRange(7, 8),
            (QStringList{"rainbow", "chicken", "morning", "picture", "balloon", "bicycle",
                         "kitchen", "blanket", "keyboard", "computer", "elephant", "sandwich",
                         "umbrella", "dinosaur"}));
  EXPECT_TRUE(wordsInLengthRange(9, 12).isEmpty());
}

// Joining without a separator checks the order too: 7 home row letters, 10 from the top row and 7
// from the bottom row make the 24 used in the Expert count. The bottom set keeps its punctuation,
// which the letter set leaves out.
TEST(RowKeySetsTest, LettersLeaveOutGHAndTheSemicolon) {
  EXPECT_EQ(RowKeySets::letters().join(QString()), "asdfjklqwertyuiopzxcvbnm");
  EXPECT_EQ(RowKeySets::bottom().join(QString()), "zxcvbnm,./");
  EXPECT_EQ(difficultyLevel(Difficulty::Expert).keys.size(), 24 + 10 + 4);
}

struct JudgeCase {
  const char* name;
  QString text;
  int cursor;
  QString typed;
  // Filled by position: whether the key was right, the cursor afterwards, and whether the text is
  // now complete.
  GameKeyJudgement expected;
};

void PrintTo(const JudgeCase& c, std::ostream* out) {
  *out << c.name;
}

class JudgeGameKeyTest : public ::testing::TestWithParam<JudgeCase> {};

// A right key moves the cursor by one, and the text is complete when the cursor reaches its
// length: "a" at cursor 1 of "cat" gives 2 and is not yet complete. A wrong key leaves the cursor
// alone. A cursor already at the end judges any key wrong and does not report completion a second
// time.
TEST_P(JudgeGameKeyTest, JudgesAgainstTheCharacterAtTheCursor) {
  const JudgeCase& c = GetParam();
  EXPECT_EQ(judgeGameKey(c.text, c.cursor, c.typed), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JudgeGameKeyTest,
    ::testing::Values(JudgeCase{"RightLetterCompletes", "f", 0, "f", {true, 1, true}},
                      JudgeCase{"RightLetterInAWord", "cat", 1, "a", {true, 2, false}},
                      JudgeCase{"CaseMatters", "f", 0, "F", {false, 0, false}},
                      JudgeCase{"WrongKeyKeepsTheCursor", "cat", 2, "x", {false, 2, false}},
                      JudgeCase{"CurlyQuoteMatchesApostrophe", "'", 0, u8"\u2019", {true, 1, true}},
                      JudgeCase{"PastTheEndIsWrong", "cat", 3, "t", {false, 3, false}}));

// The rows start at streaks of 3, 5 and 10, worth 2, 5 and 10 points. They do not add up, so a
// streak of 11 earns 10 and not 17.
TEST(GameScoringTest, BonusesTakeTheFirstStreakRowThatApplies) {
  const std::pair<int, int> bonuses[] = {{0, 0}, {2, 0}, {3, 2},   {4, 2},
                                         {5, 5}, {9, 5}, {10, 10}, {11, 10}};
  for (const auto& [streak, points] : bonuses)
    EXPECT_EQ(streakBonusPoints(streak), points) << streak;
  // A letter at streak 4: 10 + 2; a five-letter word at streak 10: 5 × 10 + 20 + 10.
  EXPECT_EQ(GameScoring::kCharacter + targetBonus(4, 1), 12);
  EXPECT_EQ(5 * GameScoring::kCharacter + targetBonus(10, 5), 80);
}

// Misses count against accuracy like wrong keys: 17 right, 2 wrong and 1 missed is 17 of 20, or 85
// percent, for two stars. Exactly 95 percent earns three stars, as with 19 of 20 and 57 of 60, but
// 949 of 1000 is 94.9 and earns two. No input at all counts as 100 percent.
TEST(GameScoringTest, StarsComeFromExactAccuracy) {
  struct Case {
    int good, wrong, missed;
    int stars;
  };
  const Case cases[] = {{0, 0, 0, 3}, {19, 1, 0, 3},  {949, 51, 0, 2}, {17, 2, 1, 2},
                        {7, 0, 3, 1}, {69, 31, 0, 0}, {0, 0, 8, 0},    {57, 3, 0, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(gameStars(c.good, c.wrong, c.missed), c.stars) << c.good << "/" << c.wrong;
  EXPECT_EQ(gameAccuracy(19, 1), 95.0);
  EXPECT_EQ(gameAccuracy(0, 0, 0), 100.0);
}

// Halves go towards the larger number, so 3187.5 becomes 3188 but -1.5 becomes -1; std::round
// would give -2 there. Zero denominators have fixed answers: a duration of 0 gives a speed of 0,
// and 0 of 0 is 100 percent.
TEST(ExactRoundingTest, HalvesRoundUpWithoutBinaryFractions) {
  // 3 characters in 24 s is exactly 1.5 words a minute.
  EXPECT_EQ(gameWordsPerMinute(3, 24000), 2);
  EXPECT_EQ(gameWordsPerMinute(0, 24000), 0);
  EXPECT_EQ(gameWordsPerMinute(10, 0), 0);
  EXPECT_EQ(percentToOneDecimal(1, 8), 12.5);
  EXPECT_EQ(percentToOneDecimal(2, 3), 66.7);
  EXPECT_EQ(percentToOneDecimal(0, 0), 100.0);
  EXPECT_EQ(roundedRatio(6375, 2), 3188);
  EXPECT_EQ(roundedRatio(-3, 2), -1);
}

// At 95 percent or more the difficulty goes up one row, below 80 it goes down one, and between
// them it stays; 80 itself stays. The first and last rows have nowhere further to go, so Expert at
// 100 and Beginner at 0 are unchanged.
TEST(DifficultyStepTest, StepsOneRowAtEachThreshold) {
  struct Case {
    Difficulty current;
    double accuracy;
    Difficulty expected;
  };
  const Case cases[] = {{Difficulty::Expert, 100, Difficulty::Expert},
                        {Difficulty::Beginner, 0, Difficulty::Beginner},
                        {Difficulty::Easy, 95, Difficulty::Medium},
                        {Difficulty::Easy, 94.9, Difficulty::Easy},
                        {Difficulty::Hard, 80, Difficulty::Hard},
                        {Difficulty::Hard, 79.9, Difficulty::Medium}};
  for (const Case& c : cases)
    EXPECT_EQ(stepDifficulty(c.current, c.accuracy), c.expected) << c.accuracy;
}

// The counts passed in are running totals, not the changes since the last target. From {10, 2, 1}
// to {29, 3, 1} is 19 right, 1 wrong and 0 missed, which is 95 percent. A window with no change
// gives 100 instead of dividing by zero.
TEST(DifficultyStepTest, WindowsCompareTheCountsSinceTheyOpened) {
  EXPECT_EQ(windowAccuracy({10, 2, 1}, {29, 3, 1}), 95.0);
  EXPECT_EQ(windowAccuracy({5, 5, 5}, {5, 5, 5}), 100.0);
  // The window keeps its starting counts and its number of targets, while the caller keeps the
  // difficulty and must store what countTarget returns. Nine perfect targets change nothing; the
  // tenth closes the window and steps up.
  DifficultyWindow window;
  window.reset({});
  Difficulty difficulty = Difficulty::Easy;
  for (int target = 1; target <= 9; ++target)
    difficulty = window.countTarget({target, 0, 0}, difficulty);
  EXPECT_EQ(difficulty, Difficulty::Easy);
  difficulty = window.countTarget({10, 0, 0}, difficulty);
  EXPECT_EQ(difficulty, Difficulty::Medium);
  // The next window starts from the counts at the step: ten misses take it back down.
  for (int target = 1; target <= 10; ++target)
    difficulty = window.countTarget({10, 0, target}, difficulty);
  EXPECT_EQ(difficulty, Difficulty::Easy);
}

// At Easy a length of 1 gets 4200 ms and a length of 4 gets 8000 ms. A length of 0 still gets a
// positive time.
TEST(ChallengeFallTest, LettersAndWordsByTheDifficulty) {
  EXPECT_EQ(challengeFallMs(Difficulty::Easy, 1), 4200);
  EXPECT_EQ(challengeFallMs(Difficulty::Easy, 4), 8000);
  EXPECT_EQ(challengeFallMs(Difficulty::Expert, 0), 2500);
}

// Each pick from a non-empty list takes one draw. If it lands on the previous text, the next entry
// is used instead of drawing again: 0.99 × 4 gives index 3, which is "d", so the pick wraps to
// "a". A list of one has to repeat and still uses a draw; an empty list returns nothing and uses
// none, which leaves the total at 4.
TEST(PickAvoidingPreviousTest, NeverRepeatsFromTwoOrMore) {
  testing::ScriptedRandom random({0.0, 0.5, 0.99, 0.5});
  const QStringList list{"a", "b", "c", "d"};
  EXPECT_EQ(pickAvoidingPrevious(list, std::nullopt, random), "a");
  EXPECT_EQ(pickAvoidingPrevious(list, QString("c"), random), "d");  // ⌊0.5 × 4⌋ = 2 is "c"
  EXPECT_EQ(pickAvoidingPrevious(list, QString("d"), random), "a");  // wraps
  EXPECT_EQ(pickAvoidingPrevious(QStringList{"x"}, QString("x"), random), "x");
  EXPECT_FALSE(pickAvoidingPrevious({}, std::nullopt, random));
  EXPECT_EQ(random.drawsTaken(), 4);
}

// Which steps draw, and in which order, for a given focus and difficulty.
struct DrawCase {
  const char* name;
  ChallengeSettings settings;
  // The difficulty in force for this target, given apart from the settings because a challenge can
  // step away from the one it started with.
  Difficulty difficulty;
  QStringList weakKeys;
  QList<double> draws;
  ChallengeTarget expected;
  // Checked as well as the target, since an extra or missing draw would shift every later pick in
  // a scripted run.
  int drawsTaken;
};

void PrintTo(const DrawCase& c, std::ostream* out) {
  *out << c.name;
}

class ChallengeTargetTest : public ::testing::TestWithParam<DrawCase> {};

// The previous text is left empty, so no pick is moved along to avoid a repeat. The difficulty
// comes from the context: kLetters asks for Easy, yet the Expert cases behave as Expert.
TEST_P(ChallengeTargetTest, DrawsKindThenWeakKeysThenPick) {
  const DrawCase& c = GetParam();
  testing::ScriptedRandom random(c.draws);
  const ChallengeContext context{std::nullopt, c.weakKeys, c.difficulty, keyboard::defaultLayout()};
  EXPECT_EQ(challengeTarget(c.settings, context, random), std::optional(c.expected));
  EXPECT_EQ(random.drawsTaken(), c.drawsTaken);
}

// Copies kDefaults, so it must stay below that definition: objects in one file are initialised
// from top to bottom.
const ChallengeSettings kLetters = kDefaults;
const ChallengeSettings kWeakLetters = settingsOf(ChallengeType::Letters, Difficulty::Easy,
                                                  ChallengeFocus::Weak, WordLengthOption::Any, 120);
const ChallengeSettings kMixedFocusMixed = settingsOf(
    ChallengeType::Mixed, Difficulty::Easy, ChallengeFocus::Mixed, WordLengthOption::Any, 120);
const ChallengeSettings kLongWords = settingsOf(ChallengeType::Words, Difficulty::Beginner,
                                                ChallengeFocus::Normal, WordLengthOption::Long, 60);
// Long is stated here so that the range is 7 letters and up. With Any, the range would follow the
// difficulty, which at Easy means 3 to 4 letters.
const ChallengeSettings kWeakLongWords = settingsOf(
    ChallengeType::Words, Difficulty::Easy, ChallengeFocus::Weak, WordLengthOption::Long, 60);

// A pick is the draw times the list size, rounded down. With nine home row keys, 0.5 gives 4.5 and
// so index 4, "j"; with 14 long words, 0.99 gives 13.86 and so the last, "dinosaur". Shares are
// compared with "below": at Expert, 0.29 turns to the weak keys and 0.3 does not. A step with only
// one possible outcome takes no draw, which is why Hard needs a single value and Expert two. Weak
// words keep list order, so "k" and "e" start at "chicken".
INSTANTIATE_TEST_SUITE_P(
    Cases, ChallengeTargetTest,
    ::testing::Values(
        // Easy keys are the home row: a s d f j k l ;
        DrawCase{"LettersDrawOnlyThePick",
                 kLetters,
                 Difficulty::Easy,
                 {"q"},
                 {0.5},
                 {TargetKind::Letter, "j"},
                 1},
        DrawCase{"WeakFocusWithoutWeakKeysIsNormal",
                 kWeakLetters,
                 Difficulty::Easy,
                 {},
                 {0.0},
                 {TargetKind::Letter, "a"},
                 1},
        DrawCase{"WeakFocusTakesWeakKeysWithoutADraw",
                 kWeakLetters,
                 Difficulty::Easy,
                 {"q", "z"},
                 {0.6},
                 {TargetKind::Letter, "z"},
                 1},
        DrawCase{"NormalAtExpertDrawsForWeakKeys",
                 kLetters,
                 Difficulty::Expert,
                 {"q", "z"},
                 {0.29, 0.0},
                 {TargetKind::Letter, "q"},
                 2},
        DrawCase{"NormalAtExpertMostlyKeepsItsKeys",
                 kLetters,
                 Difficulty::Expert,
                 {"q"},
                 {0.3, 0.0},
                 {TargetKind::Letter, "a"},
                 2},
        DrawCase{"NormalAtHardNeverDrawsForWeakKeys",
                 kLetters,
                 Difficulty::Hard,
                 {"q"},
                 {0.0},
                 {TargetKind::Letter, "a"},
                 1},
        // Kind 0.64 < 0.65 letter share, weak 0.4 < 0.5, pick 0.5 of two weak keys.
        DrawCase{"MixedDrawsKindWeakThenPick",
                 kMixedFocusMixed,
                 Difficulty::Easy,
                 {"q", "z"},
                 {0.64, 0.4, 0.5},
                 {TargetKind::Letter, "z"},
                 3},
        // Kind 0.65 is a word; weak 0.5 is not below 0.5; easy words are 3 to 4 letters.
        DrawCase{"MixedWordFromThePlainList",
                 kMixedFocusMixed,
                 Difficulty::Easy,
                 {"q"},
                 {0.65, 0.5, 0.0},
                 {TargetKind::Word, "cat"},
                 3},
        DrawCase{"LongWordsWhateverTheDifficulty",
                 kLongWords,
                 Difficulty::Beginner,
                 {},
                 {0.99},
                 {TargetKind::Word, "dinosaur"},
                 1},
        // "y" in 7 and 8 letters: bicycle, keyboard; fewer than 3, so the plain long words.
        DrawCase{"TooFewWeakWordsInRangeUsesPlainWords",
                 kWeakLongWords,
                 Difficulty::Easy,
                 {"y"},
                 {0.0},
                 {TargetKind::Word, "rainbow"},
                 1},
        DrawCase{"WeakWordsInRange",
                 kWeakLongWords,
                 Difficulty::Easy,
                 {"k", "e"},
                 {0.0},
                 {TargetKind::Word, "chicken"},
                 1}));

// Numbers outside their range are clamped, so -5 becomes 0 and 140 becomes 100, while text and
// null become 0. Fractions survive, as with 12.5 targets. A value that is not an object gives the
// default bests.
TEST(ChallengeBestsTest, NormalisesEachField) {
  const Json stored = records::parseJsonText(
                          R"({"score":-5,"accuracy":140,"streak":"9","targets":12.5,"wpm":null})")
                          .value_or(Json());
  EXPECT_EQ(normaliseChallengeBests(stored), (ChallengeBests{0, 100, 0, 12.5, 0}));
  EXPECT_EQ(normaliseChallengeBests(Json::array()), ChallengeBests{});
}

// Only a strictly higher value is a best, so a speed of 0 against a stored 0 is not listed. A
// score can count without a completed target, but an accuracy cannot: {40, 100, 0, 0, 0} lists the
// score alone.
TEST(ChallengeBestsTest, ListsNewBestsInOrder) {
  const ChallengeBests bests{100, 90, 5, 10, 30};
  EXPECT_EQ(newChallengeBests({120, 95, 6, 11, 31}, bests),
            (QList<PersonalBest>{PersonalBest::Score, PersonalBest::Accuracy, PersonalBest::Streak,
                                 PersonalBest::Targets, PersonalBest::Wpm}));
  // Nothing completed: the accuracy of 100 is no best; a letters session has no speed.
  EXPECT_TRUE(newChallengeBests({0, 100, 0, 0, std::nullopt}, ChallengeBests{}).isEmpty());
  EXPECT_EQ(newChallengeBests({40, 100, 0, 0, 0}, ChallengeBests{}),
            QList<PersonalBest>{PersonalBest::Score});
}

}  // namespace
}  // namespace keystrel::games
