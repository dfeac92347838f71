/*
 * Checks the mapping between characters and keys in both directions. One table asks which key,
 * finger and modifiers type a character on a layout, another asks what a US text becomes when the
 * same physical keys are pressed on another layout. Between them stands the check that a whole
 * text can be typed. Most cases look up a layout by id; the last builds one with a key taken out.
 */
#include "keyboard/character_targets.h"

#include <QStringList>

#include <gtest/gtest.h>

#include "keyboard/layout_builder.h"
#include "keyboard_printers.h"

namespace keystrel::keyboard {
namespace {

struct TargetCase {
  const char* name;
  QString layout;
  QString character;
  // Empty when no key of the layout types the character.
  std::optional<KeyTarget> target;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const TargetCase& c, std::ostream* out) {
  *out << c.name;
}

class TargetForCharacterTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(TargetForCharacterTest, FindsTheKeyAndModifiers) {
  const TargetCase& c = GetParam();
  EXPECT_EQ(targetForCharacter(c.character, layoutById(c.layout)), c.target);
}

constexpr Finger kLeftPinky = Finger::LeftPinky;
constexpr Finger kRightPinky = Finger::RightPinky;

// The three builders fill KeyTarget by position: code, key, finger, shift, shift finger, AltGr.
// The code names the physical place and the key what the layout prints there, so the German hyphen
// has code "/" and key "-".
KeyTarget plain(const QString& code, const QString& key, Finger finger) {
  return KeyTarget{code, key, finger, false, std::nullopt, false};
}
KeyTarget shifted(const QString& code, const QString& key, Finger finger, Finger shiftFinger) {
  return KeyTarget{code, key, finger, true, shiftFinger, false};
}
// AltGr leaves the shift flag off and the shift finger empty.
KeyTarget withAltGr(const QString& code, const QString& key, Finger finger) {
  return KeyTarget{code, key, finger, false, std::nullopt, true};
}

// A capital takes Shift from the opposite hand: A is struck by the left pinky, so the right pinky
// holds Shift. Typographic characters are looked up as their plain forms. Dead keys do not count
// as typing their character, so "^" is found on AltGr+9 in French and nowhere in German. The emoji
// is one character to a reader but two UTF-16 units in a QString.
INSTANTIATE_TEST_SUITE_P(
    KeyTargets, TargetForCharacterTest,
    ::testing::Values(
        TargetCase{"CapitalNeedsTheOtherPinky", "us", "A",
                   shifted("a", "a", kLeftPinky, kRightPinky)},
        TargetCase{"DigitUnshifted", "us", "7", plain("7", "7", Finger::RightIndex)},
        TargetCase{"AltGrOnGerman", "de", "@", withAltGr("q", "q", kLeftPinky)},
        TargetCase{"ShiftedOnUk", "uk", "@", shifted("'", "'", kRightPinky, kLeftPinky)},
        TargetCase{"SpaceOnUs", "us", " ", plain(" ", " ", Finger::Thumb)},
        TargetCase{"SpaceOnTurkish", "tr", " ", plain(" ", " ", Finger::Thumb)},
        TargetCase{"CurlyApostropheIsTheApostrophe", "us", "\u2019", plain("'", "'", kRightPinky)},
        TargetCase{"EmDashIsTheHyphen", "de", "\u2014", plain("/", "-", kRightPinky)},
        TargetCase{"FrenchDigitsNeedShift", "fr", "1", shifted("1", "&", kLeftPinky, kRightPinky)},
        TargetCase{"BrazilianIntlRo", "br", "?", shifted("IntlRo", "/", kRightPinky, kLeftPinky)},
        TargetCase{"UnshiftedKeyBeatsAltGr", "cz", "\\", plain("IntlBackslash", "\\", kLeftPinky)},
        TargetCase{"DeadCharacterTypedWithAltGr", "fr", "^",
                   withAltGr("9", "\u00E7", Finger::RightRing)},
        TargetCase{"DeadShiftedKeepsUnshifted", "no", "\\", plain("=", "\\", kRightPinky)},
        TargetCase{"TurkishDotlessI", "tr", "\u0131", plain("i", "\u0131", Finger::RightMiddle)},
        TargetCase{"TurkishDottedI", "tr", "i", plain("'", "i", kRightPinky)},
        TargetCase{"TurkishCapitalDottedI", "tr", "\u0130",
                   shifted("'", "i", kRightPinky, kLeftPinky)},
        TargetCase{"AccentNotOnUs", "us", "\u00E9", std::nullopt},
        TargetCase{"DeadCircumflexOnGerman", "de", "^", std::nullopt},
        TargetCase{"DeadShiftedOnNorwegian", "no", "`", std::nullopt},
        TargetCase{"Empty", "us", "", std::nullopt},
        TargetCase{"TwoCharacters", "us", "ab", std::nullopt},
        TargetCase{"OutsideTheBasicPlane", "us", "\U0001F600", std::nullopt}));

TEST(CanTypeAll, NeedsEveryNormalisedCharacter) {
  EXPECT_TRUE(canTypeAll("It\u2019s \u201Cfine\u201D \u2014 really\u2026", layoutById("us")));
  // An empty text passes because no character in it fails.
  EXPECT_TRUE(canTypeAll("", layoutById("us")));
  EXPECT_FALSE(canTypeAll("caf\u00E9", layoutById("us")));
  EXPECT_TRUE(canTypeAll("caf\u00E9", layoutById("fr")));
  // Fails on "^" alone, which is a dead key on the German layout.
  EXPECT_FALSE(canTypeAll("2^3", layoutById("de")));
  EXPECT_FALSE(canTypeAll("a\U0001F600", layoutById("us")));
}

struct TranslateCase {
  const char* name;
  QString layout;
  QString text;
  QString translated;
};

void PrintTo(const TranslateCase& c, std::ostream* out) {
  *out << c.name;
}

class TranslateFromUsTest : public ::testing::TestWithParam<TranslateCase> {};

TEST_P(TranslateFromUsTest, TypesTheSamePhysicalKeys) {
  const TranslateCase& c = GetParam();
  EXPECT_EQ(translateFromUs(c.text, layoutById(c.layout)), c.translated);
}

// Each US character is traced to its key and Shift state, then read again on the other layout. On
// German, "~" is Shift on the backtick key and gives the degree sign, while the unshifted key is
// dead, so "a`b" loses its middle character. A character that is not on the US layout has no key
// to follow and stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Translation, TranslateFromUsTest,
    ::testing::Values(TranslateCase{"FrenchHomeRow", "fr", "Aa Ss Dd", "Qq Ss Dd"},
                      TranslateCase{"GermanZ", "de", "Zz", "Yy"},
                      TranslateCase{"ShiftedSymbol", "de", "~", "\u00B0"},
                      TranslateCase{"FrenchShiftedDigit", "fr", "!1", "1&"},
                      TranslateCase{"TurkishI", "tr", "Ii", "I\u0131"},
                      TranslateCase{"DeadUnshiftedDropped", "de", "a`b", "ab"},
                      TranslateCase{"DeadBothDropped", "de", "=+", ""},
                      TranslateCase{"DeadShiftedDropped", "no", "=+", "\\"},
                      TranslateCase{"NotOnUsKept", "de", "caf\u00E9", "caf\u00E9"},
                      TranslateCase{"UsUnchanged", "us", "Aa `~ \u00E9", "Aa `~ \u00E9"}));

// A layout whose upper row has no \ key: Tab takes its place.
KeyboardLayout layoutWithoutBackslash() {
  LayoutTable table = layoutTables().at(0);
  // A separate id keeps the altered copy from passing for the table it was copied from.
  table.id = QStringLiteral("xx");
  QList<RowComposition> rows = rowComposition(KeyboardForm::Ansi);
  rows[1].keys.removeLast();
  // The first key grows by 6 units to fill the room left by the removed last key.
  rows[1].keys[0].units += 6;
  LayoutBuild built = buildLayout(table, rows);
  // Throwing fails the test with the builder's message before the empty optional is read; an
  // ASSERT macro cannot be used in a function that returns a value.
  if (!built.layout) throw std::runtime_error(built.error.toStdString());
  return *built.layout;
}

TEST(Translation, DropsCharactersWhoseKeyIsMissing) {
  // "\" and "|" are the two characters of the removed key, so both vanish and a, b and c remain.
  EXPECT_EQ(translateFromUs("a\\b|c", layoutWithoutBackslash()), "abc");
}

}  // namespace
}  // namespace keystrel::keyboard
