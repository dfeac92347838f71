#pragma once

#include <QObject>

#include "records/stored_values.h"
#include "typing/test_settings.h"

namespace keystrel::core {
class WallClock;
}

namespace keystrel::typing {

// The test settings as every screen sees them: one shared record, so a change made anywhere
// shows everywhere at once.
class TestSettingsValue : public QObject {
  Q_OBJECT

 public:
  TestSettingsValue(records::StoredValues& values, const core::WallClock& clock,
                    QObject* parent = nullptr);

  TestSettings settings() const;
  void updateSettings(const records::Json& changes);
  // Removes the record, so the defaults apply.
  void resetSettings();

 Q_SIGNALS:
  void changed();

 private:
  records::StoredValue m_value;
  const core::WallClock& m_clock;
};

}  // namespace keystrel::typing
