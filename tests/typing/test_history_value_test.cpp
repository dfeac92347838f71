#include "typing/test_history_value.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "records/storage_keys.h"
#include "support/memory_records.h"

namespace keystrel::typing {
namespace {

class TestHistoryValueTest : public ::testing::Test, protected testing::MemoryRecords {};

// A stored history that is valid JSON but nested 70,000 levels deep in one entry's extra
// field: finishing a test reads it as empty and writes a history of the new result alone.
TEST_F(TestHistoryValueTest, AHistoryNestedTooDeepIsReplacedWhenATestFinishes) {
  const TestResult kept{"kept", "2026-11-01T10:00:00.000Z", 60, 60, 40, 95.5, 250, 240, 12};
  QString entry = records::jsonText(kept.toJson());
  entry.chop(1);
  entry += QStringLiteral(",\"extra\":") + QStringLiteral("[").repeated(70000) +
           QStringLiteral("]").repeated(70000) + QStringLiteral("}");
  store.writeRecord(records::StorageKeys::history,
                    QStringLiteral("[") + entry + QStringLiteral("]"));
  tasks.runAll();

  TestHistoryValue history(records);
  EXPECT_TRUE(history.history().results().isEmpty());
  const TestResult fresh{"fresh", "2026-12-14T08:51:03.120Z", 15, 15, 30, 100, 3, 3, 0};
  history.addResult(fresh);
  tasks.runAll();
  EXPECT_EQ(database->data.value(records::StorageKeys::history),
            records::jsonText(records::Json::array({fresh.toJson()})));
}

}  // namespace
}  // namespace keystrel::typing
