/*
 * Builds the label, time text and rail fraction of the on-screen clock from the session length and
 * the milliseconds played.
 */
#include "games/hud_clock.h"

#include <algorithm>

#include "typing/formatters.h"

namespace keystrel::games {

HudClock hudClock(int durationSeconds, qint64 playingMs) {
  if (durationSeconds <= 0)
    return {QStringLiteral("Session"), typing::formatClock(static_cast<double>(playingMs) / 1000.0),
            std::nullopt};
  const qint64 totalMs = static_cast<qint64>(durationSeconds) * 1000;
  // Held at 0 once time is up: 70 s into a 60 s session leaves 0 and a full rail.
  const qint64 leftMs = std::max<qint64>(0, totalMs - playingMs);
  return {QStringLiteral("Time"), typing::formatClock(static_cast<double>(leftMs) / 1000.0),
          std::min(1.0, static_cast<double>(std::max<qint64>(0, playingMs)) /
                            static_cast<double>(totalMs))};
}

}  // namespace keystrel::games
