#include "typing/test_settings_value.h"

#include "core/wall_clock.h"

namespace keystrel::typing {

TestSettingsValue::TestSettingsValue(records::StoredValues& values, const core::WallClock& clock,
                                     QObject* parent)
    : QObject(parent)
    , m_value(values, TestSettings::storageKey(), TestSettings{}.toJson(),
              [](const records::Json& stored) -> std::optional<records::Json> {
                return TestSettings::normalise(stored).toJson();
              })
    , m_clock(clock) {
  connect(&m_value, &records::StoredValue::changed, this, &TestSettingsValue::changed);
}

TestSettings TestSettingsValue::settings() const {
  return TestSettings::normalise(m_value.value());
}

void TestSettingsValue::updateSettings(const records::Json& changes) {
  m_value.setValue(typing::updateSettings(settings(), changes, m_clock.nowUtc()).toJson());
}

void TestSettingsValue::resetSettings() {
  m_value.reset();
}

}  // namespace keystrel::typing
