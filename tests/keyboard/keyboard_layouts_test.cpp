/*
 * Pins down the layout tables as they come out of keyboardLayouts(): their order, the keys and
 * widths of their rows, the legends of chosen keys, and which keys type something other than on
 * US. Keys are named by code, which stands for a position and stays the same whatever character a
 * layout puts there. Row tests turn a layout into text with rowSketch and compare it with rows
 * spelt by characterRow, while single keys are fetched with keyOf. The two parameterized suites
 * run once per table entry, so a wrong legend or count is reported under its own case. The last
 * tests cover lookup by id, where layoutById falls back to US and isLayoutId is strict.
 */
#include "keyboard/keyboard_layouts.h"

#include <QStringList>

#include <gtest/gtest.h>

#include "keyboard/layout_keys.h"
#include "keyboard_printers.h"

namespace keystrel::keyboard {
namespace {

// Throws for an unknown code, which GoogleTest reports as a failure of the running test. A
// misspelt layout id does not throw by itself: layoutById falls back to US, so the code is then
// looked up there. The returned reference points at the key found, so the layout has to outlive
// this call.
const KeyDefinition& keyOf(const QString& layoutId, const QString& code) {
  const KeyDefinition* key = findKey(code, layoutById(layoutId));
  if (!key) throw std::runtime_error("no key " + code.toStdString());
  return *key;
}

// Each row as "code:units", to compare a layout's rows with its form at a glance.
QList<QStringList> rowSketch(const KeyboardLayout& layout) {
  QList<QStringList> rows;
  for (const KeyRow& row : layout.rows) {
    QStringList keys;
    for (const KeyDefinition& key : row.keys)
      keys.append(QStringLiteral("%1:%2").arg(key.code).arg(key.units));
    rows.append(keys);
  }
  return rows;
}

// Spells an expected row: one key of 4 units for each character, with the wider keys given as
// space-separated "code:units" lists on either side.
QStringList characterRow(const QString& codes, const QString& before, const QString& after) {
  QStringList keys;
  // Splitting an empty string gives a list with one empty entry, which would add a key that no row
  // has.
  if (!before.isEmpty()) keys.append(before.split(u' '));
  for (QChar code : codes)
    keys.append(QStringLiteral("%1:4").arg(code));
  if (!after.isEmpty()) keys.append(after.split(u' '));
  return keys;
}

// Written out because the code of the space bar is itself a space, which characterRow would split
// on. The units add up to 60: seven keys of 5 and one of 25.
const QStringList kSpaceRow{"ControlLeft:5", "MetaLeft:5",  "AltLeft:5",     " :25",
                            "AltRight:5",    "MetaRight:5", "ContextMenu:5", "ControlRight:5"};

TEST(KeyboardLayouts, AreOfferedInOrder) {
  QStringList ids;
  for (const KeyboardLayout& layout : keyboardLayouts())
    ids.append(layout.id);
  // The order matters beyond display, since positions are used as indexes: 4 is "se" and 16 is
  // "tr".
  EXPECT_EQ(ids, QStringList({"us", "uk", "de", "ch", "se", "no", "dk", "es", "latam", "it", "br",
                              "pt", "fr", "be", "pl", "cz", "tr"}));
  EXPECT_EQ(keyboardLayouts().at(4).name, "Swedish · Finnish");
  EXPECT_EQ(keyboardLayouts().at(16).group, "Turkic");
}

TEST(KeyboardLayouts, RowsFollowTheirForm) {
  const QString number = QStringLiteral("`1234567890-=");
  const QString top = QStringLiteral("qwertyuiop[]");
  const QString home = QStringLiteral("asdfghjkl;'");
  const QString bottom = QStringLiteral("zxcvbnm,./");

  // Each row adds up to 60 units. The number row is 13 * 4 + 8, the top row 6 + 12 * 4 + 6, the
  // home row 7 + 11 * 4 + 9 and the bottom row 9 + 10 * 4 + 11.
  EXPECT_EQ(rowSketch(layoutById("us")),
            QList<QStringList>({characterRow(number, {}, "Backspace:8"),
                                characterRow(top, "Tab:6", "\\:6"),
                                characterRow(home, "CapsLock:7", "Enter:9"),
                                characterRow(bottom, "ShiftLeft:9", "ShiftRight:11"), kSpaceRow}));
  // Here Enter takes the 6 units at the end of the top row, the backslash key moves down beside
  // EnterLower, and the left Shift gives up 4 units to IntlBackslash. The sums stay at 60, as in 7
  // + 44 + 4 + 5 for the home row.
  EXPECT_EQ(rowSketch(layoutById("de")),
            QList<QStringList>(
                {characterRow(number, {}, "Backspace:8"), characterRow(top, "Tab:6", "Enter:6"),
                 characterRow(home, "CapsLock:7", "\\:4 EnterLower:5"),
                 characterRow(bottom, "ShiftLeft:5 IntlBackslash:4", "ShiftRight:11"), kSpaceRow}));
  // IntlRo takes its 4 units from the right Shift, which falls from 11 to 7.
  EXPECT_EQ(rowSketch(layoutById("br")).at(3),
            characterRow(bottom, "ShiftLeft:5 IntlBackslash:4", "IntlRo:4 ShiftRight:7"));
}

TEST(KeyboardLayouts, ModifierKeysCarryLabelsIconsAndJoins) {
  const KeyDefinition& enter = keyOf("uk", "Enter");
  EXPECT_EQ(enter.label, "Enter");
  EXPECT_EQ(enter.icon, KeyIcon::Enter);
  // The joins point at each other: the upper cell reaches down and the lower one up. Only the
  // upper carries a label and an icon, so the key is not marked twice.
  EXPECT_EQ(enter.join, KeyJoin::Down);
  const KeyDefinition& enterLower = keyOf("uk", "EnterLower");
  EXPECT_TRUE(enterLower.modifier);
  EXPECT_EQ(enterLower.label, "");
  EXPECT_EQ(enterLower.icon, std::nullopt);
  EXPECT_EQ(enterLower.join, KeyJoin::Up);
  EXPECT_EQ(keyOf("us", "Enter").join, std::nullopt);

  EXPECT_EQ(keyOf("us", "CapsLock").label, "Caps");
  EXPECT_EQ(keyOf("us", "ShiftRight").icon, KeyIcon::Shift);
  EXPECT_EQ(keyOf("br", "ShiftLeft").icon, KeyIcon::Shift);
  EXPECT_EQ(keyOf("us", "MetaLeft").icon, KeyIcon::Command);
  EXPECT_EQ(keyOf("us", "Backspace").icon, KeyIcon::Backspace);
  // The same key is AltGr on one layout and a plain Alt on the other, so its label belongs to the
  // layout and not to the code.
  EXPECT_EQ(keyOf("uk", "AltRight").label, "AltGr");
  EXPECT_EQ(keyOf("us", "AltRight").label, "Alt");

  const KeyDefinition& space = keyOf("fr", " ");
  // The space bar types a character, so it is no modifier despite its word label. It has an upper
  // character but no second legend, as both are the same space.
  EXPECT_FALSE(space.modifier);
  EXPECT_EQ(space.label, "Space");
  EXPECT_EQ(space.lower, " ");
  EXPECT_EQ(space.upper, " ");
  EXPECT_EQ(space.shiftLabel, std::nullopt);
}

TEST(KeyboardLayouts, OnlyFAndJHaveHomeBumps) {
  for (const KeyboardLayout& layout : keyboardLayouts()) {
    QStringList bumps;
    for (const KeyDefinition& key : layoutKeys(layout)) {
      if (key.homeBump) bumps.append(key.code);
    }
    // Comparing the whole list also catches a missing or repeated bump, and it relies on
    // layoutKeys giving F before J.
    EXPECT_EQ(bumps, QStringList({"f", "j"})) << layout.id.toStdString();
  }
}

// The legends as built: labels, second legends, dead keys and AltGr characters, with the
// look-alike accents and signs spelt as code points.
struct KeyCase {
  const char* name;
  QString layout;
  QString code;
  QString lower;
  QString upper;
  // The main legend. For a letter with its own capital this is the capital, otherwise the
  // unshifted character.
  QString label;
  // Empty when the key shows one legend only, either because upper is the capital of lower or
  // because there is no shifted character.
  std::optional<QString> shiftLabel;
  // Tells which of the two characters is a dead key: the unshifted, the shifted or both.
  std::optional<DeadKey> dead;
  std::optional<QString> altGr;
};

// GoogleTest finds this by argument-dependent lookup and shows the name for a failing case, where
// it would otherwise print the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.name;
}

class BuiltKeyTest : public ::testing::TestWithParam<KeyCase> {};

// The checks are not fatal, so one run lists every field of the key that is wrong.
TEST_P(BuiltKeyTest, HasItsLegends) {
  const KeyCase& c = GetParam();
  const KeyDefinition& key = keyOf(c.layout, c.code);
  EXPECT_EQ(key.lower, c.lower);
  EXPECT_EQ(key.upper, c.upper);
  EXPECT_EQ(key.label, c.label);
  EXPECT_EQ(key.shiftLabel, c.shiftLabel);
  EXPECT_EQ(key.dead, c.dead);
  EXPECT_EQ(key.altGr, c.altGr);
}

INSTANTIATE_TEST_SUITE_P(
    KeyboardLayouts, BuiltKeyTest,
    ::testing::Values(
        KeyCase{"UsOneHasShiftLabel", "us", "1", "1", "!", "1", "!", {}, {}},
        KeyCase{"GermanUmlautIsACasePair", "de", "[", "\u00FC", "\u00DC", "\u00DC", {}, {}, {}},
        KeyCase{"SwissUmlautWithGrave", "ch", "[", "\u00FC", "\u00E8", "\u00FC", "\u00E8", {}, "["},
        KeyCase{"TurkishDotlessI", "tr", "i", "\u0131", "I", "I", {}, {}, {}},
        KeyCase{"TurkishDottedI", "tr", "'", "i", "\u0130", "\u0130", {}, {}, {}},
        KeyCase{
            "GermanCircumflexDead", "de", "`", "^", "\u00B0", "^", "\u00B0", DeadKey::Lower, {}},
        KeyCase{
            "GermanAcuteAndGraveDead", "de", "=", "\u00B4", "`", "\u00B4", "`", DeadKey::Both, {}},
        KeyCase{"CzechAcuteAndCaron",
                "cz",
                "=",
                "\u00B4",
                "\u02C7",
                "\u00B4",
                "\u02C7",
                DeadKey::Both,
                {}},
        KeyCase{"CzechDiaeresisDeadUnshifted",
                "cz",
                "\\",
                "\u00A8",
                "'",
                "\u00A8",
                "'",
                DeadKey::Lower,
                {}},
        KeyCase{"NorwegianDeadShifted", "no", "=", "\\", "`", "\\", "`", DeadKey::Upper, {}},
        KeyCase{"SpanishOrdinals", "es", "`", "\u00BA", "\u00AA", "\u00BA", "\u00AA", {}, "\\"},
        KeyCase{"FrenchNoShiftedCharacter", "fr", "`", "\u00B2", "", "\u00B2", {}, {}, {}},
        KeyCase{"FrenchMicroSign", "fr", "\\", "*", "\u00B5", "*", "\u00B5", {}, {}},
        KeyCase{"BrazilianIntlRo", "br", "IntlRo", "/", "?", "/", "?", {}, {}},
        KeyCase{"PolishAltGrLetter", "pl", "a", "a", "A", "A", {}, {}, "\u0105"},
        KeyCase{"TurkishDeadCaretWithAltGr", "tr", "3", "3", "^", "3", "^", DeadKey::Upper, "#"}));

struct DifferingCase {
  QString layout;
  int count;
};

void PrintTo(const DifferingCase& c, std::ostream* out) {
  *out << c.layout.toStdString();
}

class DifferingFromUsTest : public ::testing::TestWithParam<DifferingCase> {};

TEST_P(DifferingFromUsTest, CountsTheKeysThatTypeOtherCharacters) {
  EXPECT_EQ(codesDifferingFromUs(layoutById(GetParam().layout)).size(), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(
    KeyboardLayouts, DifferingFromUsTest,
    ::testing::Values(DifferingCase{"us", 0}, DifferingCase{"uk", 6}, DifferingCase{"de", 21},
                      DifferingCase{"ch", 23}, DifferingCase{"se", 19}, DifferingCase{"no", 19},
                      DifferingCase{"dk", 19}, DifferingCase{"es", 19}, DifferingCase{"latam", 18},
                      DifferingCase{"it", 19}, DifferingCase{"br", 10}, DifferingCase{"pt", 18},
                      DifferingCase{"fr", 26}, DifferingCase{"be", 27}, DifferingCase{"pl", 0},
                      DifferingCase{"cz", 24}, DifferingCase{"tr", 21}),
    [](const auto& info) { return info.param.layout.toStdString(); });

TEST(KeyboardLayouts, CodesDifferingFromUsComeInRowOrder) {
  // The backslash comes after the quote because this form has it in the home row. IntlBackslash
  // counts as differing although the US rows have no such key.
  EXPECT_EQ(codesDifferingFromUs(layoutById("uk")),
            QStringList({"`", "2", "3", "'", "\\", "IntlBackslash"}));
  EXPECT_EQ(codesDifferingFromUs(layoutById("pl")), QStringList());
}

TEST(KeyboardLayouts, UnknownOrMissingIdsFallBackToUs) {
  EXPECT_EQ(layoutById("xx").id, "us");
  EXPECT_EQ(layoutById("").id, "us");
  EXPECT_EQ(layoutById(std::nullopt).id, "us");
  // Ids are case-sensitive, so this too is the fallback and not a match. isLayoutId is the way to
  // tell the two apart.
  EXPECT_EQ(layoutById("US").id, "us");
  EXPECT_EQ(layoutById("latam").id, "latam");
}

TEST(KeyboardLayouts, LayoutIdsAreExactStrings) {
  EXPECT_TRUE(isLayoutId(QStringLiteral("latam")));
  EXPECT_FALSE(isLayoutId(QStringLiteral("US")));
  EXPECT_FALSE(isLayoutId(QStringLiteral("")));
  EXPECT_TRUE(isLayoutId(QVariant(QStringLiteral("tr"))));
  // A value of another type, or none at all, is refused rather than converted to text.
  EXPECT_FALSE(isLayoutId(QVariant(17)));
  EXPECT_FALSE(isLayoutId(QVariant()));
}

}  // namespace
}  // namespace keystrel::keyboard
