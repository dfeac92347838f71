#pragma once

#include <memory>

#include <QObject>

#include "games/rocket_save.h"
#include "records/typed_stored_value.h"

namespace keystrel::core {
class WallClock;
}

namespace keystrel::games {

// The Rocket Typing save as every screen sees it: one shared record, each change made on the
// record as it is now and written back whole.
class RocketSaveValue : public QObject {
  Q_OBJECT

 public:
  RocketSaveValue(records::RecordAccess& records, const core::WallClock& clock,
                  QObject* parent = nullptr);

  // Shared and immutable: it stays as it was, whatever is written after.
  std::shared_ptr<const RocketSave> save() const { return m_value.value(); }

  void setMode(RocketMode mode);
  void setChallengeSettings(const ChallengeSettings& settings);
  // Folds a finished flight in, dated now.
  void recordFlight(const RocketResult& result);
  // Removes the record, so the default save applies.
  void clearSave() { m_value.reset(); }

 Q_SIGNALS:
  void changed();

 private:
  records::TypedStoredValue<RocketSave> m_value;
  const core::WallClock& m_clock;
};

}  // namespace keystrel::games
