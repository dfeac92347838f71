/*
 * Turns fingers and streak lengths into phrases for the games.
 */
#include "games/game_hint_text.h"

namespace keystrel::games {

QString fingerPhrase(keyboard::Finger finger) {
  // Handled first, as the suffix below would make it "thumb finger".
  if (finger == keyboard::Finger::Thumb) return QStringLiteral("thumb");
  return keyboard::fingerName(finger).toLower() + QStringLiteral(" finger");
}

QString defaultMilestoneText(int streak) {
  switch (streak) {
    case 3:
      return QStringLiteral("Three in a row");
    case 5:
      return QStringLiteral("Nice streak!");
    case 10:
      return QStringLiteral("On fire!");
    // Only exact milestones have a text: a streak of 4 or 11 gives an empty one.
    default:
      return {};
  }
}

QString streakPhrase(int streak) {
  return QStringLiteral("%1 in a row").arg(streak);
}

}  // namespace keystrel::games
