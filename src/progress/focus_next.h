#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "course/weak_keys.h"
#include "keyboard/finger.h"
#include "keyboard/keyboard_layout.h"

namespace keystrel::progress {

// The card's text for the weak keys and the keystrokes ever counted.
QString focusNextText(const QList<course::WeakKey>& weakKeys, double totalKeystrokes);

// One weak key as the card, and the Learning tab's grid, shows it.
struct WeakKeyTile {
  QString key;    // the base character
  QString label;  // its label on the layout
  std::optional<keyboard::Finger> finger;
  QString accuracy;    // "87%"
  QString fingerText;  // the finger's name, or "Key"
  double attempts = 0;

  bool operator==(const WeakKeyTile&) const = default;
};

WeakKeyTile weakKeyTile(const course::WeakKey& weak, const keyboard::KeyboardLayout& layout);

inline constexpr int kFocusNextKeys = 4;

// The first four weak keys, worst first.
QList<WeakKeyTile> focusNextTiles(const QList<course::WeakKey>& weakKeys,
                                  const keyboard::KeyboardLayout& layout);

}  // namespace keystrel::progress
