/*
 * Holds the milestone texts, which also decide what counts as a milestone, and the distance
 * formula.
 */
#include "games/rocket_flight.h"

#include "games/exact_rounding.h"

namespace keystrel::games {

bool isRocketMilestone(int streak) {
  return !rocketMilestoneText(streak).isEmpty();
}

QString rocketMilestoneText(int streak) {
  switch (streak) {
    case 3:
      return QStringLiteral("Nice!");
    case 5:
      return QStringLiteral("Great!");
    case 10:
      return QStringLiteral("On fire!");
    case 20:
      return QStringLiteral("Rocket speed!");
    default:
      return {};
  }
}

double rocketDistanceKm(int characters, int targets) {
  // In hundredths of a kilometre: 5 per character, 15 per target.
  const qint64 hundredths = qint64{characters} * 5 + qint64{targets} * 15;
  // Five characters and no target make 25 hundredths, or 2.5 tenths; halves go up, giving 0.3 km.
  return static_cast<double>(roundedRatio(hundredths, 10)) / 10.0;
}

}  // namespace keystrel::games
