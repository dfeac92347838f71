/*
 * Checks the fixed assignment of keys to fingers and what is built on it: the characters a finger
 * types on a layout, its home character, the names and targets of modifier keys, and the labels of
 * keys. Fingers belong to physical key codes, so the same finger yields different characters when
 * the layout changes. Layouts are looked up by id, and the tests share no state.
 */
#include <QStringList>

#include <gtest/gtest.h>

#include "keyboard/finger_characters.h"
#include "keyboard/finger_keys.h"
#include "keyboard/key_label.h"
#include "keyboard/modifier_keys.h"
#include "keyboard_printers.h"

namespace keystrel::keyboard {
namespace {

TEST(Fingers, NamesAndHandsFollowTheFixedOrder) {
  QStringList names;
  QList<Hand> hands;
  // Walks the fingers in their declared order, so the lists below pin that order as well as the
  // names and hands.
  for (Finger finger : kFingers) {
    names.append(fingerName(finger));
    hands.append(handOf(finger));
  }
  EXPECT_EQ(names,
            QStringList({"Left pinky", "Left ring", "Left middle", "Left index", "Right index",
                         "Right middle", "Right ring", "Right pinky", "Thumb"}));
  EXPECT_EQ(hands, QList<Hand>({Hand::Left, Hand::Left, Hand::Left, Hand::Left, Hand::Right,
                                Hand::Right, Hand::Right, Hand::Right, Hand::Both}));
  EXPECT_EQ(shiftFingerFor(Finger::LeftIndex), Finger::RightPinky);
  EXPECT_EQ(shiftFingerFor(Finger::RightPinky), Finger::LeftPinky);
  // The thumb counts as belonging to both hands, so there is no opposite pinky to hold Shift.
  EXPECT_EQ(shiftFingerFor(Finger::Thumb), std::nullopt);
  // Turning a finger into its id and back must give the same finger.
  EXPECT_EQ(fingerFromId(fingerId(Finger::RightMiddle)), Finger::RightMiddle);
}

TEST(Fingers, OwnKeysByCode) {
  EXPECT_EQ(fingerForCode("IntlBackslash"), Finger::LeftPinky);
  EXPECT_EQ(fingerForCode("IntlRo"), Finger::RightPinky);
  EXPECT_EQ(fingerForCode(" "), Finger::Thumb);
  EXPECT_EQ(fingerForCode("CapsLock"), Finger::LeftPinky);
  EXPECT_EQ(fingerForCode("AltRight"), Finger::Thumb);
  // A code without a finger gives an empty result. That holds for two real keys and for "Q", as
  // letter codes are lower case.
  EXPECT_EQ(fingerForCode("ContextMenu"), std::nullopt);
  EXPECT_EQ(fingerForCode("EnterLower"), std::nullopt);
  EXPECT_EQ(fingerForCode("Q"), std::nullopt);
  // The order runs from the number row down, left to right within each row.
  EXPECT_EQ(fingerCodes(Finger::LeftIndex), QStringList({"4", "5", "r", "t", "f", "g", "v", "b"}));
}

struct FingerCharactersCase {
  const char* name;
  Finger finger;
  QString layout;
  QStringList characters;
};

// Makes a failing case show its name instead of a byte dump.
void PrintTo(const FingerCharactersCase& c, std::ostream* out) {
  *out << c.name;
}

class FingerCharactersTest : public ::testing::TestWithParam<FingerCharactersCase> {};

TEST_P(FingerCharactersTest, ListsTheFingersKeysInOrder) {
  const FingerCharactersCase& c = GetParam();
  EXPECT_EQ(fingerCharacters(c.finger, layoutById(c.layout)), c.characters);
}

// The codes of a finger are read through the layout, and keys without a character of their own are
// left out. So the German left pinky starts at "1" where the US one starts at the backtick, and
// the place of the US z gives "y". Two keys with the same character add it once, as with the
// Polish backslash.
INSTANTIATE_TEST_SUITE_P(
    Fingers, FingerCharactersTest,
    ::testing::Values(
        FingerCharactersCase{"LeftPinkyOnUs", Finger::LeftPinky, "us", {"`", "1", "q", "a", "z"}},
        FingerCharactersCase{
            "LeftPinkyOnGerman", Finger::LeftPinky, "de", {"1", "q", "a", "<", "y"}},
        FingerCharactersCase{"RightPinkyOnGermanSkipsDeadKeys",
                             Finger::RightPinky,
                             "de",
                             {"0", "\u00DF", "p", "\u00FC", "+", "#", "\u00F6", "\u00E4", "-"}},
        FingerCharactersCase{"RepeatsListedOnce",
                             Finger::RightPinky,
                             "pl",
                             {"0", "-", "=", "p", "[", "]", "\\", ";", "'", "/"}},
        FingerCharactersCase{"Thumb", Finger::Thumb, "fr", {" "}}));

TEST(Fingers, HomeCharacterPrefersTheBumpedKey) {
  // The home key is not simply the first in the finger's list, which would be "0" here; it is the
  // key at the place of the US semicolon.
  EXPECT_EQ(homeCharacter(Finger::RightPinky, layoutById("de")), "\u00F6");
  // The place of the US "a" carries "q" on a French keyboard.
  EXPECT_EQ(homeCharacter(Finger::LeftPinky, layoutById("fr")), "q");
  EXPECT_EQ(homeCharacter(Finger::RightIndex, layoutById("us")), "j");
  EXPECT_EQ(homeCharacter(Finger::LeftIndex, layoutById("us")), "f");
  EXPECT_EQ(homeCharacter(Finger::Thumb, layoutById("tr")), " ");
}

TEST(Modifiers, AreNamedAndTargeted) {
  const KeyboardLayout& us = layoutById("us");
  const KeyboardLayout& uk = layoutById("uk");
  EXPECT_EQ(modifierName("CapsLock", us), "Caps Lock");
  EXPECT_EQ(modifierName("ShiftRight", us), "Shift");
  EXPECT_EQ(modifierName("ControlLeft", us), "Ctrl");
  EXPECT_EQ(modifierName("MetaRight", us), "Cmd");
  EXPECT_EQ(modifierName("Backspace", us), "Backspace");
  // The right Alt key is the one whose name depends on the layout: "Alt" on US, "AltGr" on UK. The
  // left one stays "Alt" on UK.
  EXPECT_EQ(modifierName("AltRight", us), "Alt");
  EXPECT_EQ(modifierName("AltRight", uk), "AltGr");
  EXPECT_EQ(modifierName("AltLeft", uk), "Alt");

  EXPECT_EQ(modifierCode("ShiftLeft"), "ShiftLeft");
  // ContextMenu has no finger, so it is not accepted as a modifier to practise, and neither is a
  // plain letter.
  EXPECT_EQ(modifierCode("ContextMenu"), std::nullopt);
  EXPECT_EQ(modifierCode("a"), std::nullopt);

  // The AltGr flag is false although the key is AltGr, because the flag says that AltGr must be
  // held along with another key.
  EXPECT_EQ(modifierTarget("AltRight", uk),
            KeyTarget({"AltRight", "AltGr", Finger::Thumb, false, std::nullopt, false}));
  EXPECT_EQ(modifierTarget("Enter", us),
            KeyTarget({"Enter", "Enter", Finger::RightPinky, false, std::nullopt, false}));
  // The lower half of a tall Enter has no finger of its own and so no target.
  EXPECT_EQ(modifierTarget("EnterLower", us), std::nullopt);
  EXPECT_EQ(modifierTarget("a", us), std::nullopt);
}

struct LabelCase {
  QString character;
  QString layout;
  QString label;
};

// There is no name field here, so a failure is described by its character and layout.
void PrintTo(const LabelCase& c, std::ostream* out) {
  *out << '"' << c.character.toStdString() << "\" on " << c.layout.toStdString();
}

class KeyLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(KeyLabelTest, NamesTheCharacter) {
  EXPECT_EQ(keyLabel(GetParam().character, layoutById(GetParam().layout)), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(
    KeyLabels, KeyLabelTest,
    ::testing::Values(LabelCase{" ", "us", "Space"}, LabelCase{"`", "de", "Backtick"},
                      LabelCase{"\\", "us", "Backslash"}, LabelCase{"'", "us", "Apostrophe"},
                      LabelCase{"a", "us", "A"}, LabelCase{"\u00E9", "fr", "\u00C9"},
                      LabelCase{"\u0142", "pl", "\u0141"}, LabelCase{"1", "us", "1"},
                      LabelCase{"\u00DF", "de", "\u00DF"}, LabelCase{"\u00B5", "fr", "\u00B5"},
                      LabelCase{"\u0131", "tr", "I"}, LabelCase{"i", "tr", "\u0130"},
                      LabelCase{"i", "us", "I"}, LabelCase{"Shift", "us", "Shift"},
                      LabelCase{"", "us", ""}));

}  // namespace
}  // namespace keystrel::keyboard
