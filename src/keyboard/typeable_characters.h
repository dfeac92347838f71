#pragma once

#include <optional>

#include <QHash>
#include <QList>

#include "keyboard/key_row.h"
#include "keyboard/key_target.h"

namespace keystrel::keyboard {

// Every character a layout can type, with the key and modifiers that type it. Built once
// per layout, so that the lookup on every keystroke is a single hash lookup.
class TypeableCharacters {
 public:
  TypeableCharacters() = default;

  // Walks the character keys in row order three times: unshifted characters, then shifted
  // ones, then AltGr ones; a character keeps the first key found for it, and dead
  // characters are skipped, since they type nothing by themselves.
  static TypeableCharacters fromRows(const QList<KeyRow>& rows);

  // The character is taken as it is; normalising is the caller's business.
  std::optional<KeyTarget> find(char32_t character) const;
  bool contains(char32_t character) const { return m_targets.contains(character); }
  qsizetype size() const { return m_targets.size(); }

 private:
  QHash<char32_t, KeyTarget> m_targets;
};

// The single code point of a one-character string; none for empty or longer strings.
std::optional<char32_t> singleCodePoint(QStringView text);

}  // namespace keystrel::keyboard
