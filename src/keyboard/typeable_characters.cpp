/*
 * Builds and searches the map from a code point to the key and modifiers that type it. fromRows
 * fills it in three passes over all rows, so an unshifted character anywhere beats a shifted one,
 * and both beat AltGr.
 */
#include "keyboard/typeable_characters.h"

#include "keyboard/finger_keys.h"

namespace keystrel::keyboard {

// Two units count only as a surrogate pair, so a letter plus a combining accent gives none, as
// does a lone surrogate.
std::optional<char32_t> singleCodePoint(QStringView text) {
  if (text.size() == 1 && !text.front().isSurrogate()) return text.front().unicode();
  if (text.size() == 2 && QChar::isHighSurrogate(text[0].unicode()) &&
      QChar::isLowSurrogate(text[1].unicode()))
    return QChar::surrogateToUcs4(text[0], text[1]);
  return std::nullopt;
}

TypeableCharacters TypeableCharacters::fromRows(const QList<KeyRow>& rows) {
  TypeableCharacters typeable;
  const auto map = [&](const KeyDefinition& key, const QString& character, bool shift, bool altGr) {
    const std::optional<char32_t> codePoint = singleCodePoint(character);
    if (!codePoint || typeable.m_targets.contains(*codePoint)) return;
    const std::optional<Finger> finger = fingerForCode(key.code);
    if (!finger) return;
    // The target names the key by its unshifted character: A is stored with the key a and shift
    // set to true.
    typeable.m_targets.insert(*codePoint,
                              KeyTarget{key.code, key.lower, *finger, shift,
                                        shift ? shiftFingerFor(*finger) : std::nullopt, altGr});
  };

  for (const KeyRow& row : rows) {
    for (const KeyDefinition& key : row.keys) {
      if (!key.modifier && !key.lowerIsDead()) map(key, key.lower, false, false);
    }
  }
  for (const KeyRow& row : rows) {
    for (const KeyDefinition& key : row.keys) {
      // An upper equal to lower, as on the space bar, has nothing to add to the first pass.
      if (!key.modifier && key.upper != key.lower && !key.upperIsDead())
        map(key, key.upper, true, false);
    }
  }
  for (const KeyRow& row : rows) {
    for (const KeyDefinition& key : row.keys) {
      if (!key.modifier && key.altGr) map(key, *key.altGr, false, true);
    }
  }
  return typeable;
}

std::optional<KeyTarget> TypeableCharacters::find(char32_t character) const {
  const auto found = m_targets.constFind(character);
  if (found == m_targets.constEnd()) return std::nullopt;
  return *found;
}

}  // namespace keystrel::keyboard
