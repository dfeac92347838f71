/*
 * Turns the state of a rocket flight into what the screen shows and what a screen reader says: the
 * journey bar, the pace, the scenery and the spoken lines. The functions only read what they are
 * given. Each looks at which kind of session is held, since a stage flight carries its own stage
 * while a Challenge does not, and falls back to the selected stage where the flight has no answer.
 */
#include "games/rocket_view.h"

#include <algorithm>

#include "games/rocket_stages.h"
#include "keyboard/finger.h"
#include "keyboard/key_label.h"

namespace keystrel::games {

std::optional<RocketJourney> rocketJourney(const RocketState& state) {
  if (!state.session) return std::nullopt;
  const auto* stage = std::get_if<RocketStageSession>(&*state.session);
  if (!stage) return std::nullopt;
  // At least 1, so that a stage without targets does not divide by zero. With 7 of 14 targets done
  // the progress is 0.5, and one checkpoint, due at 5, is passed.
  const int total = std::max(1, stage->stage.targets);
  RocketJourney journey;
  journey.progress = std::clamp(static_cast<double>(state.stats.targets) / total, 0.0, 1.0);
  journey.names = stage->stage.checkpoints;
  journey.passed = rocketCheckpointsReached(state.stats.targets, stage->stage.targets);
  return journey;
}

QString journeyLabel(const RocketJourney& journey) {
  const int count = static_cast<int>(journey.names.size());
  // Once all are passed, the count would point beyond the list, so 3 of 3 stays on index 2, the
  // destination. An empty list gives -1 and so an empty name.
  const int next = std::min(journey.passed, count - 1);
  const QString name = next >= 0 ? journey.names.at(next) : QString();
  return QStringLiteral("Journey: %1 of %2 checkpoints passed, next %3")
      .arg(journey.passed)
      .arg(count)
      .arg(name);
}

double rocketPace(const RocketState& state, const RocketStage& selected) {
  // A finished flight still holds its session, so the phase is tested too; otherwise its pace
  // would outlast it.
  const bool flying = state.phase != FlightPhase::Ready && state.phase != FlightPhase::Complete;
  if (!flying || !state.session) return selected.pace;
  if (const auto* stage = std::get_if<RocketStageSession>(&*state.session))
    return stage->stage.pace;
  if (!state.difficulty) return selected.pace;
  return rocketChallengePace(*state.difficulty);
}

RocketTheme rocketScenery(const RocketState& state, const RocketStage& selected) {
  if (state.session) {
    if (const auto* stage = std::get_if<RocketStageSession>(&*state.session))
      return stage->stage.theme;
  }
  return selected.theme;
}

QString rocketAnnouncement(const RocketState& state, const std::optional<int>& milestone) {
  // A checkpoint wins over a milestone reached at the same time, so only one of them is spoken.
  if (state.checkpoint) {
    return state.checkpoint->final ? QStringLiteral("You reached %1.").arg(state.checkpoint->name)
                                   : QStringLiteral("Checkpoint: %1.").arg(state.checkpoint->name);
  }
  if (milestone) return QStringLiteral("%1 in a row.").arg(*milestone);
  return {};
}

QString rocketReaderLine(const QString& announcement, const std::optional<RocketTarget>& target,
                         int cursor, const std::optional<keyboard::KeyTarget>& hint,
                         const keyboard::KeyboardLayout& layout) {
  if (!announcement.isEmpty()) return announcement;
  // The hint is given only before the first character is typed; further into a word the line stays
  // empty.
  if (!target || cursor != 0 || !hint) return {};
  const QString key = keyboard::keyLabel(hint->key, layout);
  const QString finger = keyboard::fingerName(hint->finger).toLower();
  if (target->text.size() == 1) return QStringLiteral("Press %1 with your %2.").arg(key, finger);
  return QStringLiteral("Type %1. First, %2 with your %3.").arg(target->text, key, finger);
}

}  // namespace keystrel::games
