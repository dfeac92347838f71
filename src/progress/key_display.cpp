/*
 * Gives the screen text for keys and fingers. The case mistake is caught before the layout is
 * asked, as it is not a character with a label.
 */
#include "progress/key_display.h"

#include "course/key_stats.h"
#include "keyboard/key_label.h"

namespace keystrel::progress {

QString keyDisplayLabel(const QString& key, const keyboard::KeyboardLayout& layout) {
  if (key == course::kCaseMistake) return QStringLiteral("Shift");
  return keyboard::keyLabel(key, layout);
}

QString fingerNameOrUnknown(const std::optional<keyboard::Finger>& finger) {
  return finger ? keyboard::fingerName(*finger) : QStringLiteral("Unknown");
}

}  // namespace keystrel::progress
