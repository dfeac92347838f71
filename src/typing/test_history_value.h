#pragma once

#include <QObject>

#include "records/stored_values.h"
#include "typing/test_history.h"

namespace keystrel::typing {

// The test history as every screen sees it: one shared record, so a result added by the
// test shows on the history screen at once.
class TestHistoryValue : public QObject {
  Q_OBJECT

 public:
  explicit TestHistoryValue(records::StoredValues& values, QObject* parent = nullptr);

  TestHistory history() const;
  void addResult(const TestResult& result);
  // Removes the record, so the history reads as empty again.
  void clearHistory();

 Q_SIGNALS:
  void changed();

 private:
  records::StoredValue m_value;
};

}  // namespace keystrel::typing
