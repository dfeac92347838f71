/*
 * Changes the shared save one part at a time: each method hands the stored value a function that
 * takes the save, alters its own part and returns the whole. The stored value's change signal is
 * passed on as this object's own, so no method here emits it.
 */
#include "games/catch_save_value.h"

#include "core/wall_clock.h"

namespace keystrel::games {

CatchSaveValue::CatchSaveValue(records::RecordAccess& records, const core::WallClock& clock,
                               QObject* parent)
    : QObject(parent), m_value(records), m_clock(clock) {
  connect(&m_value, &records::StoredValue::changed, this, &CatchSaveValue::changed);
}

void CatchSaveValue::markIntroSeen() {
  m_value.update([](CatchSave save) {
    save.introSeen = true;
    return save;
  });
}

void CatchSaveValue::setMode(CatchMode mode) {
  m_value.update([mode](CatchSave save) {
    save.mode = mode;
    return save;
  });
}

void CatchSaveValue::setChallengeSettings(const ChallengeSettings& settings) {
  m_value.update([&settings](CatchSave save) {
    save.challengeSettings = settings;
    return save;
  });
}

void CatchSaveValue::recordRound(const CatchResult& result) {
  const QDateTime now = m_clock.nowUtc();
  // Inside the class the bare name finds this member first, so the free function needs its
  // `games::`.
  m_value.update(
      [&result, &now](const CatchSave& save) { return games::recordRound(save, result, now); });
}

}  // namespace keystrel::games
