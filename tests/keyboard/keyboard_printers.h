/*
 * Gives GoogleTest a PrintTo for fingers and key targets, found through the namespace they share
 * with those types; inline lets several test files include them.
 */
#pragma once

// Readable failures for the keyboard model's values.

#include <optional>
#include <ostream>

#include "keyboard/finger.h"
#include "keyboard/key_target.h"

namespace keystrel::keyboard {

inline void PrintTo(Finger finger, std::ostream* out) {
  *out << fingerId(finger).toStdString();
}

inline void PrintTo(const KeyTarget& target, std::ostream* out) {
  *out << "{code \"" << target.code.toStdString() << "\", key \"" << target.key.toStdString()
       << "\", " << fingerId(target.finger).toStdString();
  if (target.shift) *out << ", shift";
  // Continues the shift part, giving ", shift held by" and the finger's id.
  if (target.shiftFinger) *out << " held by " << fingerId(*target.shiftFinger).toStdString();
  if (target.altGr) *out << ", AltGr";
  *out << '}';
}

}  // namespace keystrel::keyboard
