#pragma once

#include <QObject>

#include "records/typed_stored_value.h"
#include "typing/test_history.h"

namespace keystrel::typing {

// The test history as every screen sees it: one shared record, so a result added by the
// test shows on the history screen at once.
class TestHistoryValue : public QObject {
  Q_OBJECT

 public:
  explicit TestHistoryValue(records::RecordAccess& records, QObject* parent = nullptr);

  TestHistory history() const { return *m_value.value(); }
  void addResult(const TestResult& result);
  // Removes the record, so the history reads as empty again.
  void clearHistory() { m_value.reset(); }

 Q_SIGNALS:
  void changed();

 private:
  records::TypedStoredValue<TestHistory> m_value;
};

}  // namespace keystrel::typing
