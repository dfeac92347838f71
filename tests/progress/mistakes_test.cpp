/*
 * Checks how wrong key presses are classified, ranked and accounted for. mistakeKind names what
 * went wrong from the wanted and the pressed key on a layout, mistakePairs lists the most frequent
 * such pairs with their kind, and mistakeCoverage compares the presses that have a pair with all
 * the wrong attempts. That comparison then picks the texts shown when there are no pairs or when
 * they tell only part of the story.
 */
#include <gtest/gtest.h>

#include "course/key_stats.h"
#include "keyboard/keyboard_layouts.h"
#include "progress/key_totals.h"
#include "progress/mistake_pairs.h"
#include "progress/typing_tab_texts.h"
#include "progress_fixtures.h"

namespace keystrel::progress {
namespace {

// The first two strings are the key that was wanted and the one that was pressed.
struct KindCase {
  const char* name;
  QString expected;
  QString typed;
  MistakeKind kind;
  QString label;
};

void PrintTo(const KindCase& c, std::ostream* out) {
  *out << c.name;
}

class MistakeKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(MistakeKindTest, NamesWhatWentWrongOnTheUsLayout) {
  const KindCase& c = GetParam();
  const MistakeKind kind = mistakeKind(c.expected, c.typed, us());
  EXPECT_EQ(mistakeKindId(kind), mistakeKindId(c.kind));
  EXPECT_EQ(mistakeKindLabel(kind), c.label);
}

// The cases show which test wins. A missed shift comes before any layout lookup; a key without a
// finger on the layout, wanted or pressed, blames no hand; and the space bar counts as a thumb
// mistake on either side of the pair.
INSTANTIATE_TEST_SUITE_P(
    Us, MistakeKindTest,
    ::testing::Values(
        KindCase{"FAsD", "f", "d", MistakeKind::SameHand, "Next finger fired"},
        KindCase{"FAsJ", "f", "j", MistakeKind::OtherHand, "Other hand fired"},
        KindCase{"FAsG", "f", "g", MistakeKind::SameFinger, "Same finger, wrong reach"},
        KindCase{"FAsR", "f", "r", MistakeKind::SameFinger, "Same finger, wrong reach"},
        KindCase{"FAsSpace", "f", " ", MistakeKind::Thumb, "Space bar"},
        KindCase{"SpaceAsF", " ", "f", MistakeKind::Thumb, "Space bar"},
        KindCase{"FWithWrongShift", "f", course::kCaseMistake, MistakeKind::Case, "Shift missed"},
        // Case comes first, even for a key the layout lacks.
        KindCase{"UnknownKeyWithWrongShift", "\u00E9", course::kCaseMistake, MistakeKind::Case,
                 "Shift missed"},
        // A key from another layout (ü after switching from de to us) has no finger here, so
        // no hand can be blamed.
        KindCase{"PressedKeyNotOnLayout", "f", "\u00E9", MistakeKind::NotOnKeyboard,
                 "Key not on this keyboard"},
        KindCase{"WantedKeyNotOnLayout", "\u00FC", "e", MistakeKind::NotOnKeyboard,
                 "Key not on this keyboard"}),
    [](const auto& info) { return std::string(info.param.name); });

// Writes a pair as wanted>pressed:count, so a whole ranking fits in one list comparison. The first
// call fills both key texts and leaves the last marker for the count.
QStringList pairTexts(const QList<MistakePair>& pairs) {
  QStringList texts;
  for (const MistakePair& pair : pairs)
    texts.append(QStringLiteral("%1>%2:%3").arg(pair.expected, pair.typed).arg(pair.count));
  return texts;
}

// Nine pairs have a count above zero; f pressed as r has none and is left out. Eight are kept, so
// j>u, last among the pairs counted once, drops off. Four pairs tie at 3 and are ordered by the
// wanted key, with é before f, and then by the pressed key.
TEST(MistakePairsTest, OrderByCountThenWantedThenPressedAndKeepEight) {
  const course::KeyStatsMap stats =
      keyStatsOf({{"j", 40, 20, {{"k", 3}, {"h", 3}, {"u", 1}}},
                  {"f", 40, 20, {{"d", 3}, {"g", 5}, {"case", 2}, {"r", 0}}},
                  {"\u00E9", 10, 5, {{"e", 3}}},
                  {"a", 20, 10, {{"s", 1}, {"q", 1}}}});
  const QList<MistakePair> pairs = mistakePairs(stats, us());
  EXPECT_EQ(pairTexts(pairs), (QStringList{"f>g:5", "\u00E9>e:3", "f>d:3", "j>h:3", "j>k:3",
                                           "f>case:2", "a>q:1", "a>s:1"}));
  // These indexes follow the order checked above: f>g, é>e and f>case.
  EXPECT_EQ(pairs[0].kind, MistakeKind::SameFinger);
  EXPECT_EQ(pairs[1].kind, MistakeKind::NotOnKeyboard);
  EXPECT_EQ(pairs[5].kind, MistakeKind::Case);
}

// The coverage holds the wrong presses that have a pair, then all wrong attempts.
struct CoverageCase {
  const char* name;
  QList<KeyFixture> keys;
  MistakeCoverage coverage;
  QString emptyText;  // what the panel says without pairs
  std::optional<QString> note;
};

void PrintTo(const CoverageCase& c, std::ostream* out) {
  *out << c.name;
}

class MistakeCoverageTest : public ::testing::TestWithParam<CoverageCase> {};

// One coverage value drives both texts, so each case checks the count and the wording together.
TEST_P(MistakeCoverageTest, TellsHowManyWrongAttemptsHaveAPair) {
  const CoverageCase& c = GetParam();
  const MistakeCoverage coverage = mistakeCoverage(keyStatsOf(c.keys));
  EXPECT_EQ(coverage, c.coverage);
  EXPECT_EQ(noMistakePairsText(coverage), c.emptyText);
  EXPECT_EQ(mistakeCoverageNote(coverage), c.note);
}

const QString kRecordedFromNow = QStringLiteral(
    "Which wrong key you press is recorded from now on. Your earlier mistakes were counted, "
    "but not what was pressed, so this fills in as you type.");

// In the known case 10 - 6 = 4 wrong attempts match the pairs 3 + 1, so no note is needed; with 0
// of 4 it is. The empty text depends here on the wrong attempts alone, which is why the known case
// still expects the long one.
INSTANTIATE_TEST_SUITE_P(
    Coverage, MistakeCoverageTest,
    ::testing::Values(
        CoverageCase{
            "NothingWrong", {{"f", 10, 10}}, {0, 0}, "No mistakes recorded yet.", std::nullopt},
        CoverageCase{"OnlyEarlierMistakes",
                     {{"f", 10, 6}},
                     {0, 4},
                     kRecordedFromNow,
                     QStringLiteral("Based on 0 of 4 wrong attempts. The rest were counted "
                                    "before this was recorded, or were letters that reached "
                                    "the ground in Catch the Letter.")},
        CoverageCase{"EveryMistakeKnown",
                     {{"f", 10, 6, {{"d", 3}, {"case", 1}}}},
                     {4, 4},
                     kRecordedFromNow,
                     std::nullopt},
        // More right than attempted: nothing wrong, whatever the mistakes say.
        CoverageCase{"CorrectAboveAttempts",
                     {{"f", 10, 12, {{"d", 2}}}},
                     {2, 0},
                     "No mistakes recorded yet.",
                     std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keystrel::progress
