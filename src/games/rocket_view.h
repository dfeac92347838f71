#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "games/rocket_flight.h"
#include "keyboard/key_target.h"

namespace keystrel::keyboard {
struct KeyboardLayout;
}

namespace keystrel::games {

// The journey bar of a stage flight: how far along it is and which checkpoints are behind.
struct RocketJourney {
  double progress = 0;  // completed targets ÷ the stage's targets, 0 to 1
  QStringList names;    // the checkpoints, the destination last
  int passed = 0;

  bool operator==(const RocketJourney&) const = default;
};

// None outside a stage flight.
std::optional<RocketJourney> rocketJourney(const RocketState& state);
// "Journey: 1 of 3 checkpoints passed, next Cloud Zone".
QString journeyLabel(const RocketJourney& journey);

// How quickly the speed settles: the stage's pace, a Challenge's by its current difficulty,
// and outside a flight the selected stage's.
double rocketPace(const RocketState& state, const RocketStage& selected);
// The scenery: the flight's stage, or for a Challenge and outside a flight the selected one.
RocketTheme rocketScenery(const RocketState& state, const RocketStage& selected);

// What the play area tells screen readers about a pass or a milestone; empty for nothing.
QString rocketAnnouncement(const RocketState& state, const std::optional<int>& milestone);
// The play area's polite line: the announcement, or how to type a fresh target.
QString rocketReaderLine(const QString& announcement, const std::optional<RocketTarget>& target,
                         int cursor, const std::optional<keyboard::KeyTarget>& hint,
                         const keyboard::KeyboardLayout& layout);

}  // namespace keystrel::games
