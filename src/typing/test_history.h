#pragma once

#include <memory>
#include <vector>

#include <QList>
#include <QString>

#include "records/json.h"
#include "typing/history_stats.h"
#include "typing/test_result.h"

namespace keystrel::typing {

// Every finished test kept on this computer. Only valid entries are read; they are kept as
// stored (in stored order, with any extra fields) until the next result is added.
class TestHistory {
 public:
  static constexpr int kMaxResults = 200;

  static QString storageKey();
  // Anything that is not a list reads as the empty history; invalid entries are left out.
  static TestHistory normalise(const records::Json& stored);
  records::Json toJson() const;

  // Newest first; entries with equal dates keep their stored order.
  const QList<TestResult>& results() const { return m_results; }
  HistoryStats stats() const { return historyStats(m_results); }
  bool isEmpty() const { return m_results.isEmpty(); }

  // The history after a finished test: the new result, then the valid stored entries, cut
  // to the most that are kept.
  TestHistory withResult(const TestResult& result) const;

  // The entries as a backup exports them: each with exactly the nine result fields.
  records::Json backupEntries() const;

  bool operator==(const TestHistory& other) const;

 private:
  explicit TestHistory(std::shared_ptr<const std::vector<records::Json>> stored);

  // Shared: copies of a history are cheap, and the entries never change once read.
  std::shared_ptr<const std::vector<records::Json>> m_stored;
  QList<TestResult> m_results;
};

// The result with the highest speed, the newest among equals; null for an empty list.
// `results` must be newest first, as `TestHistory::results` gives them.
const TestResult* bestTest(const QList<TestResult>& results);

}  // namespace keystrel::typing
