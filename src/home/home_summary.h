#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "course/course_position.h"
#include "typing/history_stats.h"
#include "typing/test_result.h"

namespace keystrel::home {

// What Home's next-step panel says for the step the course offers.
struct NextStepText {
  QString title;
  QString body;
  QString lessonTitle;  // with its full stop; empty when the course is finished
  QString steps;        // " 2 of 5 exercises done."; empty unless resuming
  QString buttonLabel;
  bool offersWeakKeys = false;  // "Practise weak keys" beside the button
};

NextStepText nextStepText(const course::NextStep& step);

// No lesson finished, no test taken and not one keystroke counted.
bool isNewLearner(int completedCount, int testsTaken, double totalKeystrokes);

// One of the four "So far" figures: a label over its value, with an optional hint line.
struct SummaryFigure {
  QString label;
  QString value;
  QString hint;

  bool operator==(const SummaryFigure&) const = default;
};

// Lessons completed, the latest test, the best test and the tests taken, in that order.
QList<SummaryFigure> soFarFigures(int completedCount, int lessons,
                                  const QList<typing::TestResult>& results,
                                  const typing::HistoryStats& stats);

// The result with the greatest date, the first of several that share it; null for none.
const typing::TestResult* latestTest(const QList<typing::TestResult>& results);

}  // namespace keystrel::home
