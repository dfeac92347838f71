/*
 * Holds finished tests in two forms: the stored JSON entries, which toJson writes back, and the
 * parsed results that readers get. normalise filters stored data and withResult makes a new
 * history; both end in the private constructor, which derives the results from the entries, so the
 * two forms stay in step.
 */
#include "typing/test_history.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/iso_date.h"
#include "records/storage_keys.h"
#include "records/stored_codec.h"

namespace keystrel::typing {

using records::Json;

namespace {

// Keeps the parsed time beside the result, so that sorting compares numbers instead of parsing
// dates again.
struct DatedResult {
  qint64 when;
  TestResult result;
};

constexpr const char* kResultFields[] = {
    "id",       "date",       "duration",          "elapsedSeconds",     "wpm",
    "accuracy", "characters", "correctCharacters", "incorrectCharacters"};

}  // namespace

TestHistory::TestHistory(std::shared_ptr<const std::vector<Json>> stored)
    : m_stored(std::move(stored)) {
  std::vector<DatedResult> dated;
  dated.reserve(m_stored->size());
  for (const Json& entry : *m_stored) {
    std::optional<TestResult> result = TestResult::fromJson(entry);
    if (!result) continue;
    // The dereference relies on fromJson having accepted the date: its date check must not pass a
    // text that parseIsoDateTime cannot read.
    const qint64 when = core::parseIsoDateTime(result->date)->toMSecsSinceEpoch();
    dated.push_back({when, std::move(*result)});
  }
  // Stability matters because withResult stores the new result first: among equal dates the latest
  // added stays in front.
  std::stable_sort(dated.begin(), dated.end(),
                   [](const DatedResult& a, const DatedResult& b) { return a.when > b.when; });
  m_results.reserve(static_cast<qsizetype>(dated.size()));
  for (DatedResult& entry : dated)
    m_results.append(std::move(entry.result));
}

QString TestHistory::storageKey() {
  return records::StorageKeys::history;
}

TestHistory TestHistory::normalise(const Json& stored) {
  std::vector<Json> valid;
  if (stored.is_array()) {
    for (const Json& entry : stored) {
      if (TestResult::fromJson(entry)) valid.push_back(entry);
    }
  }
  return TestHistory(std::make_shared<const std::vector<Json>>(std::move(valid)));
}

bool TestHistory::operator==(const TestHistory& other) const {
  // Compares the entries as stored, so a different order or extra field makes two histories
  // unequal.
  return *m_stored == *other.m_stored;
}

Json TestHistory::toJson() const {
  Json list = Json::array();
  for (const Json& entry : *m_stored)
    list.push_back(entry);
  return list;
}

TestHistory TestHistory::withResult(const TestResult& result) const {
  std::vector<Json> stored;
  stored.reserve(
      std::min<std::size_t>(m_stored->size() + 1, static_cast<std::size_t>(kMaxResults)));
  // A result that could never be read back is not worth a place among the kept ones.
  Json entry = result.toJson();
  if (TestResult::fromJson(entry)) stored.push_back(std::move(entry));
  // The new result is already in front and the tail is cut: with 200 entries stored, the last one
  // drops out, whatever its date.
  for (const Json& entry : *m_stored) {
    if (stored.size() == static_cast<std::size_t>(kMaxResults)) break;
    stored.push_back(entry);
  }
  return TestHistory(std::make_shared<const std::vector<Json>>(std::move(stored)));
}

Json TestHistory::backupEntries() const {
  Json list = Json::array();
  for (const Json& entry : *m_stored) {
    Json copy = Json::object();
    // A const JSON object may only be indexed by keys it has; fromJson required these nine of
    // every entry.
    for (const char* field : kResultFields)
      copy[field] = entry[field];
    list.push_back(std::move(copy));
  }
  return list;
}

const TestResult* bestTest(const QList<TestResult>& results) {
  const TestResult* best = nullptr;
  for (const TestResult& result : results) {
    // The strict comparison keeps the first of equal speeds. The pointer leads into `results` and
    // is valid only while that list stays unchanged.
    if (!best || result.wpm > best->wpm) best = &result;
  }
  return best;
}

}  // namespace keystrel::typing
template struct keystrel::records::StoredCodec<keystrel::typing::TestHistory>;
