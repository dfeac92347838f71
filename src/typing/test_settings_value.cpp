/*
 * Passes the stored record's change signal on as its own, and writes each update as a whole new
 * settings value built from the current one.
 */
#include "typing/test_settings_value.h"

#include "core/wall_clock.h"

namespace keystrel::typing {

TestSettingsValue::TestSettingsValue(records::RecordAccess& records, const core::WallClock& clock,
                                     QObject* parent)
    : QObject(parent), m_value(records), m_clock(clock) {
  connect(&m_value, &records::StoredValue::changed, this, &TestSettingsValue::changed);
}

void TestSettingsValue::updateSettings(const std::function<void(TestSettings&)>& change) {
  // The qualifier is needed: inside the class, the member of the same name hides the free
  // function.
  m_value.setValue(typing::updateSettings(settings(), change, m_clock.nowUtc()));
}

}  // namespace keystrel::typing
