/*
 * Joins the fixed finger of each key code to the characters that a layout puts on the keys.
 */
#include "keyboard/finger_characters.h"

#include "keyboard/finger_keys.h"
#include "keyboard/layout_keys.h"

namespace keystrel::keyboard {

QStringList fingerCharacters(Finger finger, const KeyboardLayout& layout) {
  return baseCharacters(fingerCodes(finger), layout);
}

QString homeCharacter(Finger finger, const KeyboardLayout& layout) {
  const KeyDefinition* home = nullptr;
  for (const KeyRow& row : layout.rows) {
    if (row.id != RowId::Home) continue;
    for (const KeyDefinition& key : row.keys) {
      if (key.modifier || fingerForCode(key.code) != finger) continue;
      // The first key found stays unless a later one has the bump and it has none: a right index
      // that meets "h" first gives it up for a bumped "j".
      if (!home || (key.homeBump && !home->homeBump)) home = &key;
    }
  }
  if (home) return home->lower;
  return fingerCodes(finger).value(0);
}

}  // namespace keystrel::keyboard
