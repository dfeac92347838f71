/*
 * Wraps the stored test history in a QObject, passing on its change signal and adding results
 * through an update function.
 */
#include "typing/test_history_value.h"

namespace keystrel::typing {

TestHistoryValue::TestHistoryValue(records::RecordAccess& records, QObject* parent)
    : QObject(parent), m_value(records) {
  connect(&m_value, &records::StoredValue::changed, this, &TestHistoryValue::changed);
}

void TestHistoryValue::addResult(const TestResult& result) {
  // The lambda holds `result` by reference, so it must not run after addResult returns.
  m_value.update([&result](const TestHistory& history) { return history.withResult(result); });
}

}  // namespace keystrel::typing
