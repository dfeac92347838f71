/*
 * Builds the sentences spoken during a catch game, with the finger hint looked up from the
 * keyboard layout.
 */
#include "games/catch_announcements.h"

#include "keyboard/character_targets.h"
#include "keyboard/finger.h"
#include "keyboard/key_label.h"

namespace keystrel::games {

QString catchTargetAnnouncement(const QString& text, const keyboard::KeyboardLayout& layout) {
  const bool word = text.size() > 1;
  // Only the first character decides the finger. A character the layout cannot type gets the short
  // sentence without a hint.
  const auto target = keyboard::targetForCharacter(text.left(1), layout);
  if (!target)
    return word ? QStringLiteral("Type %1.").arg(text) : QStringLiteral("Catch %1.").arg(text);
  const QString finger = keyboard::fingerName(target->finger).toLower();
  if (!word) return QStringLiteral("Catch %1 with your %2.").arg(text, finger);
  // All three values are filled in at once, so a "%2" inside the text stays as it is.
  return QStringLiteral("Type %1. First, %2 with your %3.")
      .arg(text, keyboard::keyLabel(target->key, layout), finger);
}

QString catchCaughtAnnouncement() {
  return QStringLiteral("Caught.");
}

QString catchMissedAnnouncement() {
  return QStringLiteral("Missed. Try the next one.");
}

}  // namespace keystrel::games
