/*
 * Works out which key the guide shows for a selection or a key press, and how a chart labels a
 * character. A selection may name a key as well as a character; the key is tried first, and the
 * character is looked up when that fails. A key press goes by its character alone.
 */
#include "keyboard/guide_selection.h"

#include "input/window_key_rules.h"
#include "keyboard/character_case.h"
#include "keyboard/character_targets.h"
#include "keyboard/finger_keys.h"
#include "keyboard/key_codes.h"
#include "keyboard/layout_keys.h"

namespace keystrel::keyboard {

std::optional<KeyTarget> guideTarget(const GuideSelection& selection,
                                     const KeyboardLayout& layout) {
  if (selection.code) {
    const KeyDefinition* key = findKey(*selection.code, layout);
    const std::optional<Finger> finger = fingerForCode(*selection.code);
    // The code counts only while its key types the selected character unshifted. With code "q" and
    // character "q", a layout that has "a" on that key falls through to the lookup by character.
    if (key && finger && !key->modifier && key->lower == selection.character) {
      return KeyTarget{key->code, key->lower, *finger, false, std::nullopt, false};
    }
  }
  if (selection.character.isEmpty()) return std::nullopt;
  return targetForCharacter(selection.character, layout);
}

std::optional<KeyTarget> guideKeyPress(const input::KeyEvent& event, const KeyboardLayout& layout) {
  if (!input::typesOneCharacter(event)) return std::nullopt;
  return targetForCharacter(event.key, layout);
}

QString chartLabel(const QString& character, const KeyboardLayout& layout) {
  if (character == kSpaceCode) return QStringLiteral("Space");
  for (const KeyDefinition& key : layoutKeys(layout)) {
    // The key's own capital comes before the default mapping: a key with "i" and "İ" is labelled
    // "İ", where toUpper would give "I".
    if (key.lower == character && isCasePair(key.lower, key.upper)) return key.upper;
  }
  const QString upper = character.toUpper();
  // A capital from another script would look like a different character: "µ" would become a Greek
  // capital, so it stays as it is. The tests for empty strings come first because at(0) needs a
  // character.
  const bool staysInScript =
      upper.isEmpty() || character.isEmpty() || upper.at(0).script() == character.at(0).script();
  return staysInScript ? upper : character;
}

}  // namespace keystrel::keyboard
