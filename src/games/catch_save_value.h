#pragma once

#include <memory>

#include <QObject>

#include "games/catch_save.h"
#include "records/typed_stored_value.h"

namespace keystrel::core {
class WallClock;
}

namespace keystrel::games {

// The Catch the Letter save as every screen sees it: one shared record, each change made on
// the record as it is now and written back whole.
class CatchSaveValue : public QObject {
  Q_OBJECT

 public:
  CatchSaveValue(records::RecordAccess& records, const core::WallClock& clock,
                 QObject* parent = nullptr);

  // Shared and immutable: it stays as it was, whatever is written after.
  std::shared_ptr<const CatchSave> save() const { return m_value.value(); }
  bool isLevelUnlocked(int levelId) const { return save()->isLevelUnlocked(levelId); }

  void markIntroSeen();
  void setMode(CatchMode mode);
  void setChallengeSettings(const ChallengeSettings& settings);
  // Folds a finished round in, dated now.
  void recordRound(const CatchResult& result);
  // Removes the record, so the default save applies.
  void clearSave() { m_value.reset(); }

 Q_SIGNALS:
  void changed();

 private:
  records::TypedStoredValue<CatchSave> m_value;
  const core::WallClock& m_clock;
};

}  // namespace keystrel::games
