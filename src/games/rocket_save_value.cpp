/*
 * Turns each change to the shared save into an update function that receives a save and returns
 * the changed one, and passes the stored value's change signal on.
 */
#include "games/rocket_save_value.h"

#include "core/wall_clock.h"

namespace keystrel::games {

RocketSaveValue::RocketSaveValue(records::RecordAccess& records, const core::WallClock& clock,
                                 QObject* parent)
    : QObject(parent), m_value(records), m_clock(clock) {
  connect(&m_value, &records::StoredValue::changed, this, &RocketSaveValue::changed);
}

void RocketSaveValue::setMode(RocketMode mode) {
  m_value.update([mode](RocketSave save) {
    save.mode = mode;
    return save;
  });
}

void RocketSaveValue::setChallengeSettings(const ChallengeSettings& settings) {
  m_value.update([&settings](RocketSave save) {
    save.challengeSettings = settings;
    return save;
  });
}

void RocketSaveValue::recordFlight(const RocketResult& result) {
  const QDateTime now = m_clock.nowUtc();
  // The games:: prefix is needed: inside this class the plain name would find the member function,
  // not the free one.
  m_value.update(
      [&result, &now](const RocketSave& save) { return games::recordFlight(save, result, now); });
}

}  // namespace keystrel::games
