/*
 * Checks two rules about key events as plain values, with no window involved. One decides from the
 * event and the current focus whether a key reaches a window-wide listener; the other decides from
 * the event alone whether it types exactly one character.
 */
#include "input/window_key_rules.h"

#include <gtest/gtest.h>

namespace keystrel::input {
namespace {

// Sets only the key's text; modifiers and repeat keep their defaults.
KeyEvent key(const char* name) {
  KeyEvent event;
  event.key = QString::fromUtf8(name);
  return event;
}

TEST(WindowKeyRules, DialogsFieldsAndFocusedButtonsKeepTheirKeys) {
  struct Case {
    const char* name;
    KeyEvent event;
    KeyFocus focus;
    bool reaches;
  };
  // A dialog holds back even Shift, and a foreign text field keeps Tab as well as letters. A
  // button keeps only the keys that press it, Space and Enter, so "j" still gets through.
  const Case cases[] = {
      {"letter, nothing focused", key("a"), {KeyFocusOn::Window, false}, true},
      {"letter in the listener's own input", key("a"), {KeyFocusOn::OwnInput, false}, true},
      {"letter in another text field", key("a"), {KeyFocusOn::TextField, false}, false},
      {"Tab in another text field", key("Tab"), {KeyFocusOn::TextField, false}, false},
      {"letter in a dialog", key("a"), {KeyFocusOn::Window, true}, false},
      {"Shift in a dialog", key("Shift"), {KeyFocusOn::OtherControl, true}, false},
      {"Space on a button", key(" "), {KeyFocusOn::Button, false}, false},
      {"Enter on a button", key("Enter"), {KeyFocusOn::Button, false}, false},
      {"letter on a button", key("j"), {KeyFocusOn::Button, false}, true},
      {"Space on another control", key(" "), {KeyFocusOn::OtherControl, false}, true},
      {"Enter with nothing focused", key("Enter"), {KeyFocusOn::Window, false}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(reachesWindowListener(c.event, c.focus), c.reaches) << c.name;
}

TEST(WindowKeyRules, OneCharacterMeansOneCodePointAndNoShortcut) {
  KeyEvent ctrlA = key("a");
  ctrlA.ctrl = true;
  KeyEvent altGrAt = key("@");
  // Some platforms report AltGr as Ctrl plus Alt, so with altGraph set those two don't make a
  // shortcut.
  altGrAt.altGraph = altGrAt.ctrl = altGrAt.alt = true;
  KeyEvent repeated = key("a");
  repeated.repeat = true;
  EXPECT_TRUE(typesOneCharacter(key("a")));
  EXPECT_TRUE(typesOneCharacter(key(" ")));
  EXPECT_TRUE(typesOneCharacter(key("😀")));  // two UTF-16 units, one character
  EXPECT_TRUE(typesOneCharacter(altGrAt));
  EXPECT_TRUE(typesOneCharacter(repeated));
  EXPECT_FALSE(typesOneCharacter(ctrlA));
  // Named keys arrive as words, so "Dead" fails for having four code points.
  EXPECT_FALSE(typesOneCharacter(key("Dead")));
  EXPECT_FALSE(typesOneCharacter(key("ab")));
  EXPECT_FALSE(typesOneCharacter(key("")));
}

}  // namespace
}  // namespace keystrel::input
