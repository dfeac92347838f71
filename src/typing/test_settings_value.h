#pragma once

#include <functional>

#include <QObject>

#include "records/typed_stored_value.h"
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
  TestSettingsValue(records::RecordAccess& records, const core::WallClock& clock,
                    QObject* parent = nullptr);

  TestSettings settings() const { return *m_value.value(); }
  // Applies the change by the settings' rules and stamps its time.
  void updateSettings(const std::function<void(TestSettings&)>& change);
  // Removes the record, so the defaults apply.
  void resetSettings() { m_value.reset(); }

 Q_SIGNALS:
  void changed();

 private:
  records::TypedStoredValue<TestSettings> m_value;
  const core::WallClock& m_clock;
};

}  // namespace keystrel::typing
