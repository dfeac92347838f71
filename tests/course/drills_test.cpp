/*
 * Pins the practice text made for a set of keys. The drills with a seed draw on a repeatable
 * random stream, so the same keys and seed must give the same text, letter for letter. A change to
 * the generator, the word list or the order of draws therefore shows up here as a different
 * string.
 */
#include "course/drills.h"

#include <gtest/gtest.h>

#include "course/seeded_random.h"

namespace keystrel::course {
namespace {

const QStringList kHomeKeys{"a", "s", "d", "f", "j", "k", "l", ";"};
const QStringList kBottomLetters{"z", "x", "c", "v", "b", "n", "m"};

TEST(SeededRandomTest, GivesTheSameStreamForTheSameSeed) {
  SeededRandom homeAll(QStringLiteral("home-all"));
  // Each call moves the stream on, so the order of these checks matters. The Mixed drill below
  // uses the same seed.
  EXPECT_NEAR(homeAll.next(), 0.2479606054, 1e-10);
  EXPECT_NEAR(homeAll.next(), 0.1434066445, 1e-10);
  EXPECT_NEAR(homeAll.next(), 0.0585571667, 1e-10);

  SeededRandom empty{QString()};
  EXPECT_NEAR(empty.next(), 0.0388850814, 1e-10);
  EXPECT_NEAR(empty.next(), 0.6078312716, 1e-10);
}

struct DrillCase {
  const char* name;
  QString text;
  QString expected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of DrillCase; without
// it a failure would print raw bytes.
void PrintTo(const DrillCase& c, std::ostream* out) {
  *out << c.name;
}

class DrillTextTest : public ::testing::TestWithParam<DrillCase> {};

TEST_P(DrillTextTest, ComesOutExactly) {
  EXPECT_EQ(GetParam().text, GetParam().expected);
}

// The drills run while this list is built. One key cannot alternate, so that case is empty, and
// the bottom letters spell no words, so groups stand in. A key drill gives each key a run and two
// alternations with a partner, such as e with k and r with j, then six groups of three and eight
// words.
INSTANTIATE_TEST_SUITE_P(
    Drills, DrillTextTest,
    ::testing::Values(
        DrillCase{"Repeat", repeatDrill({"f", "j"}, 6), "ffffff jjjjjj"},
        DrillCase{"Alternate", alternateDrill({"f", "j"}, 4),
                  "fjfjfjfj jfjfjfjf jfjfjfjf fjfjfjfj"},
        DrillCase{"AlternateOfOneKey", alternateDrill({"f"}), ""},
        DrillCase{"Mixed", mixedDrill(kHomeKeys, "home-all"),
                  "ssas ;lss ;;l; skss ldsa afa; fssj kslf"},
        DrillCase{"Words", wordDrill(kHomeKeys, "home-words", 10),
                  "asks ala a salad alfalfa flask flask falls skald flask"},
        DrillCase{"UpperCaseKeysFindTheSameWords",
                  wordDrill({"A", "S", "D", "F", "J", "K", "L", ";"}, "home-words", 10),
                  "asks ala a salad alfalfa flask flask falls skald flask"},
        DrillCase{"WordsFallBackToGroups", wordDrill(kBottomLetters, "bottom"),
                  "xcxz nxmn bcbc nnxm xcvm vccm bncb bnbv vzzb mxzv mnbz mnbm"},
        DrillCase{"TwoSentences", sentenceDrill("sentences-1", 2),
                  "We walk to the river every morning. They found the old map under the table."},
        DrillCase{"ThreeSentences", sentenceDrill("sentences-2", 3),
                  "The train was late again this morning. She plays the same song until it is "
                  "right. Practice a little every day and it sticks."},
        DrillCase{"KeyDrill", keyDrill({"e", "r"}, "weak-1-0-1"),
                  "eeee ekek keke rrrr rjrj jrjr ree rrr rrr ere rre rrr dark lake dark dark "
                  "sell dark false lake"},
        DrillCase{"KeyDrillNeverPairsAKeyWithItself", keyDrill({"f"}, "s"),
                  "ffff fkfk kfkf fff fff fff fff fff fff fall flask flask flask falls falls fads "
                  "fads"},
        DrillCase{"KeyDrillLeavesOutTheSpace", keyDrill({" ", "e", " ", "r"}, "weak-1-0-1"),
                  keyDrill({"e", "r"}, "weak-1-0-1")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrillTest, NoKeysGiveNoText) {
  EXPECT_EQ(repeatDrill({}), "");
  EXPECT_EQ(alternateDrill({}), "");
  EXPECT_EQ(mixedDrill({}, "s"), "");
  EXPECT_EQ(wordDrill({}, "s"), "");
  EXPECT_EQ(keyDrill({}, "s"), "");
  // The space is left out of key drills, so a lone space is the same as no keys.
  EXPECT_EQ(keyDrill({" "}, "s"), "");
}

TEST(DrillTest, SentencesNeverRepeat) {
  const QString all = sentenceDrill("many", 40);
  // Asking for 40 gives 15, one full stop each: the drill stops when the sentences run out.
  EXPECT_EQ(all.count(QLatin1Char('.')), 15);
  EXPECT_TRUE(all.contains("The dad asks for a salad."));
  EXPECT_TRUE(all.contains("He found the book he had lost last winter."));
}

}  // namespace
}  // namespace keystrel::course
