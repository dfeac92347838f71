#pragma once

#include <optional>

#include <QString>
#include <QtGlobal>

namespace keystrel::games {

// The clock of the head-up display: time left in a timed session, time so far in an endless
// one.
struct HudClock {
  QString label;                 // "Time" or "Session"
  QString time;                  // m:ss
  std::optional<double> filled;  // the rail under the display, 0 to 1; none when endless
};

HudClock hudClock(int durationSeconds, qint64 playingMs);

}  // namespace keystrel::games
