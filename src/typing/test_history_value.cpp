#include "typing/test_history_value.h"

namespace keystrel::typing {

TestHistoryValue::TestHistoryValue(records::StoredValues& values, QObject* parent)
    : QObject(parent)
    , m_value(values, TestHistory::storageKey(), records::Json::array(),
              [](const records::Json& stored) -> std::optional<records::Json> {
                return TestHistory::normalise(stored).toJson();
              }) {
  connect(&m_value, &records::StoredValue::changed, this, &TestHistoryValue::changed);
}

TestHistory TestHistoryValue::history() const {
  return TestHistory::normalise(m_value.value());
}

void TestHistoryValue::addResult(const TestResult& result) {
  m_value.setValue(history().withResult(result).toJson());
}

void TestHistoryValue::clearHistory() {
  m_value.reset();
}

}  // namespace keystrel::typing
