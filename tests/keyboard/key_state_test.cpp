/*
 * Checks how each key of the drawn keyboard looks for a given highlight: idle, tinted for a
 * finger, lit, target or pressed. The helpers follow the path a typing screen takes, from next
 * character to key target to highlight, and then ask for the look of one key. A table covers
 * targets and tints, while the later tests set the highlight fields by hand for presses, the tall
 * Enter and the finger map.
 */
#include "keyboard/key_state.h"

#include <QStringList>

#include <gtest/gtest.h>

#include "keyboard/character_targets.h"
#include "keyboard/keyboard_layouts.h"
#include "keyboard/layout_keys.h"
#include "keyboard_printers.h"

namespace keystrel::keyboard {
namespace {

// The highlight a typing screen asks for when the next character is `character`.
KeyHighlight highlightFor(const QString& character, const QString& layoutId, bool colorized) {
  const std::optional<KeyTarget> target = targetForCharacter(character, layoutById(layoutId));
  KeyHighlight highlight;
  // The character must be typable on the layout, because the target is read without a check.
  highlight.targetCode = target->code;
  highlight.shiftFinger = target->shiftFinger;
  highlight.altGr = target->altGr;
  highlight.colorized = colorized;
  return highlight;
}

KeyLook lookOf(const QString& code, const QString& layoutId, const KeyHighlight& highlight) {
  const KeyDefinition* key = findKey(code, layoutById(layoutId));
  // The lookup returns a pointer that may be null; a code missing from the layout is then treated
  // as a character key.
  return keyLook(code, key && key->modifier, highlight);
}

struct LookCase {
  // Also serves as the test's name suffix, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  QString character;
  QString layout;
  bool colorized;
  QString code;
  KeyLook expected;
};

class KeyStateTable : public ::testing::TestWithParam<LookCase> {};

TEST_P(KeyStateTable, GivesEachKeyItsState) {
  const LookCase& c = GetParam();
  const KeyLook look = lookOf(c.code, c.layout, highlightFor(c.character, c.layout, c.colorized));
  EXPECT_EQ(look.state, c.expected.state);
  EXPECT_EQ(look.finger, c.expected.finger);
  // No key is pressed in these cases, so feedback has to be empty in each.
  EXPECT_EQ(look.feedback, std::nullopt);
}

using S = KeyState;
using F = Finger;
// For "A" on US both "a" and the right Shift are targets, while the left Shift stays idle. The
// other character keys of the striking finger are tinted, but its modifiers are not, and without
// colours the tint goes while the target stays. The finger is reported even for an idle key.
INSTANTIATE_TEST_SUITE_P(
    Targets, KeyStateTable,
    ::testing::Values(
        LookCase{"capital_key", "A", "us", true, "a", {S::Target, {}, F::LeftPinky}},
        LookCase{"capital_shift", "A", "us", true, "ShiftRight", {S::Target, {}, F::RightPinky}},
        LookCase{"other_shift_idle", "A", "us", true, "ShiftLeft", {S::Idle, {}, F::LeftPinky}},
        LookCase{"same_finger_tinted", "A", "us", true, "q", {S::Finger, {}, F::LeftPinky}},
        LookCase{"backtick_tinted", "A", "us", true, "`", {S::Finger, {}, F::LeftPinky}},
        LookCase{"other_finger_idle", "A", "us", true, "s", {S::Idle, {}, F::LeftRing}},
        LookCase{"modifier_never_tinted", "A", "us", true, "CapsLock", {S::Idle, {}, F::LeftPinky}},
        LookCase{"no_tint_without_colours", "A", "us", false, "q", {S::Idle, {}, F::LeftPinky}},
        LookCase{"target_without_colours", "A", "us", false, "a", {S::Target, {}, F::LeftPinky}},
        LookCase{"altgr_key", "@", "de", true, "q", {S::Target, {}, F::LeftPinky}},
        LookCase{"altgr_by_thumb", "@", "de", true, "AltRight", {S::Target, {}, F::Thumb}},
        LookCase{
            "no_shift_for_altgr", "@", "de", true, "ShiftRight", {S::Idle, {}, F::RightPinky}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyState, PressedKeyWinsAndOnlyCharacterKeysShowFeedback) {
  KeyHighlight highlight = highlightFor("A", "us", true);
  highlight.pressedCode = "a";
  highlight.pressFeedback = PressFeedback::Wrong;
  // The same key is also the target; being pressed takes precedence.
  EXPECT_EQ(lookOf("a", "us", highlight),
            (KeyLook{KeyState::Pressed, PressFeedback::Wrong, Finger::LeftPinky}));

  // The feedback is still set to Wrong, yet a modifier shows none.
  highlight.pressedCode = "ShiftRight";
  EXPECT_EQ(lookOf("ShiftRight", "us", highlight),
            (KeyLook{KeyState::Pressed, std::nullopt, Finger::RightPinky}));
}

TEST(KeyState, TallEnterLightsAsOneKey) {
  KeyHighlight highlight;
  highlight.targetCode = "Enter";
  highlight.colorized = true;
  // The lower half takes its look from Enter, including the right pinky, although its own code has
  // no finger.
  EXPECT_EQ(keyLook("EnterLower", true, highlight), keyLook("Enter", true, highlight));
  EXPECT_EQ(keyLook("EnterLower", true, highlight).state, KeyState::Target);
  EXPECT_EQ(keyLook("EnterLower", true, highlight).finger, Finger::RightPinky);
}

TEST(KeyState, HighlightsAndTheFingerMap) {
  KeyHighlight highlight;
  highlight.highlightCodes = {"q", "w"};
  // Lit keys need no colours, unlike the finger tint below.
  EXPECT_EQ(keyLook("w", false, highlight).state, KeyState::Lit);
  EXPECT_EQ(keyLook("e", false, highlight).state, KeyState::Idle);

  highlight.showFingerMap = true;
  EXPECT_EQ(keyLook("e", false, highlight).state, KeyState::Idle);  // the map needs colours
  highlight.colorized = true;
  EXPECT_EQ(keyLook("e", false, highlight).state, KeyState::Finger);
  // The map leaves out modifiers: both keys here are passed as such.
  EXPECT_EQ(keyLook("ContextMenu", true, highlight).state, KeyState::Idle);
  EXPECT_EQ(keyLook("Tab", true, highlight).state, KeyState::Idle);
}

}  // namespace
}  // namespace keystrel::keyboard
