/*
 * Answers questions about a built layout by walking its rows; nothing is cached. The base
 * character helpers go through findKey, a linear search over the keys, and the comparison with the
 * default layout runs that search once per character key.
 */
#include "keyboard/layout_keys.h"

#include "keyboard/key_codes.h"

namespace keystrel::keyboard {

QList<KeyDefinition> layoutKeys(const KeyboardLayout& layout) {
  QList<KeyDefinition> keys;
  for (const KeyRow& row : layout.rows)
    keys.append(row.keys);
  return keys;
}

// The pointer leads into the layout passed in, so it holds only while that layout lives and its
// rows stay unchanged. With duplicate codes the first in row order wins.
const KeyDefinition* findKey(const QString& code, const KeyboardLayout& layout) {
  for (const KeyRow& row : layout.rows) {
    for (const KeyDefinition& key : row.keys) {
      if (key.code == code) return &key;
    }
  }
  return nullptr;
}

bool hasAltGrCharacters(const KeyboardLayout& layout) {
  for (const KeyRow& row : layout.rows) {
    for (const KeyDefinition& key : row.keys) {
      if (key.altGr) return true;
    }
  }
  return false;
}

QStringList codesDifferingFromUs(const KeyboardLayout& layout) {
  const KeyboardLayout& us = layoutById(QString(kDefaultLayoutId));
  QStringList codes;
  for (const KeyRow& row : layout.rows) {
    for (const KeyDefinition& key : row.keys) {
      if (key.modifier || key.code == kSpaceCode) continue;
      const KeyDefinition* usKey = findKey(key.code, us);
      if (!usKey || usKey->lower != key.lower || usKey->upper != key.upper) codes.append(key.code);
    }
  }
  return codes;
}

std::optional<QString> baseCharacter(const QString& code, const KeyboardLayout& layout) {
  const KeyDefinition* key = findKey(code, layout);
  if (!key || key->modifier || key->lower.isEmpty() || key->lowerIsDead()) return std::nullopt;
  return key->lower;
}

// Repeats are judged by character, not by code, so the result can be shorter than codes and its
// positions need not match.
QStringList baseCharacters(const QStringList& codes, const KeyboardLayout& layout) {
  QStringList characters;
  for (const QString& code : codes) {
    const std::optional<QString> character = baseCharacter(code, layout);
    if (character && !characters.contains(*character)) characters.append(*character);
  }
  return characters;
}

}  // namespace keystrel::keyboard
