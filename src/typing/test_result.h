#pragma once

#include <optional>

#include <QString>
#include <QtGlobal>

#include "input/typing_state.h"
#include "records/json.h"

namespace keystrel::core {
class RandomSource;
}

namespace keystrel::typing {

// One finished test, fields in their stored order.
struct TestResult {
  QString id;
  QString date;               // ISO 8601, UTC with milliseconds
  int duration = 0;           // the test length in seconds
  double elapsedSeconds = 0;  // one decimal
  int wpm = 0;
  double accuracy = 100;  // one decimal
  int characters = 0;
  int correctCharacters = 0;
  int incorrectCharacters = 0;

  bool operator==(const TestResult&) const = default;

  // The nine fields in order, and nothing else.
  records::Json toJson() const;
  // A stored entry read when it is one: text `id`, a `date` that parses, a valid length and
  // finite figures. Anything more in the entry is not checked.
  static std::optional<TestResult> fromJson(const records::Json& entry);
};

TestResult buildTestResult(const input::TypingProgress& progress, double elapsedMs,
                           int lengthSeconds, const QString& id, const QString& date);

// A fresh identifier for a result: a random version-4 UUID.
QString newResultId(core::RandomSource& random);

}  // namespace keystrel::typing
