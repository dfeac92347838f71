/*
 * Finds the key that types a character on a layout, and carries texts from the US layout over to
 * another one. Each lookup reduces the character to one normalised code point and searches a
 * layout's typeable table for it. The functions that walk a whole text take a surrogate pair as
 * one character and step over its second half.
 */
#include "keyboard/character_targets.h"

#include <QHash>

#include "input/normalise_character.h"

namespace keystrel::keyboard {
namespace {

// Normalising only ever maps one UTF-16 unit to another, so a surrogate pair is looked up
// as it is.
std::optional<char32_t> normalisedCodePoint(QStringView character) {
  if (character.size() == 1) return input::normaliseCharacter(character.front()).unicode();
  return singleCodePoint(character);
}

}  // namespace

std::optional<KeyTarget> targetForCharacter(const QString& character,
                                            const KeyboardLayout& layout) {
  const std::optional<char32_t> codePoint = normalisedCodePoint(character);
  if (!codePoint) return std::nullopt;
  return layout.typeable.find(*codePoint);
}

bool canTypeAll(const QString& text, const KeyboardLayout& layout) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool pair =
        text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    const std::optional<char32_t> codePoint =
        normalisedCodePoint(QStringView(text).mid(i, pair ? 2 : 1));
    if (!codePoint || !layout.typeable.contains(*codePoint)) return false;
    if (pair) ++i;
  }
  return true;
}

QString translateFromUs(const QString& text, const KeyboardLayout& layout) {
  // A text for the default layout comes back untouched, not even normalised.
  if (layout.id == kDefaultLayoutId) return text;
  const KeyboardLayout& us = layoutById(QString(kDefaultLayoutId));
  // Drills run to thousands of characters: find each key by its code once.
  QHash<QString, const KeyDefinition*> keysByCode;
  // The hash keeps pointers into the layout's rows, so the layout must stay unchanged while the
  // hash is in use.
  for (const KeyRow& row : layout.rows) {
    for (const KeyDefinition& key : row.keys)
      keysByCode.insert(key.code, &key);
  }

  QString translated;
  translated.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool pair =
        text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    const QStringView character = QStringView(text).mid(i, pair ? 2 : 1);
    if (pair) ++i;
    const std::optional<char32_t> codePoint = normalisedCodePoint(character);
    // The US layout gives the physical key and whether Shift is held; the character is then read
    // off the key with the same code on the other layout. If a US ";" is typed unshifted on a key
    // whose lower character here is "ö", the result gets "ö".
    const std::optional<KeyTarget> usTarget =
        codePoint ? us.typeable.find(*codePoint) : std::nullopt;
    if (!usTarget) {
      // The character goes in as it was written, not in its normalised form.
      translated += character;
      continue;
    }
    const KeyDefinition* key = keysByCode.value(usTarget->code);
    if (!key) continue;
    const QString& typed = usTarget->shift ? key->upper : key->lower;
    const bool dead = usTarget->shift ? key->upperIsDead() : key->lowerIsDead();
    // Each dropped character moves the rest forward, so positions in the result needn't match
    // positions in the text.
    if (typed.isEmpty() || dead) continue;
    translated += typed;
  }
  return translated;
}

}  // namespace keystrel::keyboard
