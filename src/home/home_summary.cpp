#include "home/home_summary.h"

#include "core/iso_date.h"
#include "core/rounding.h"

namespace keystrel::home {
namespace {

QString kindTitle(course::NextStepKind kind) {
  switch (kind) {
    case course::NextStepKind::Start:
      return QStringLiteral("Start with the first lesson");
    case course::NextStepKind::Resume:
      return QStringLiteral("Pick up where you stopped");
    case course::NextStepKind::Continue:
      return QStringLiteral("Carry on with the course");
    case course::NextStepKind::Replay:
      return QStringLiteral("You have finished the course");
  }
  return {};
}

QString kindBody(course::NextStepKind kind) {
  switch (kind) {
    case course::NextStepKind::Start:
      return QStringLiteral(
          "The course begins on the home row and takes you to the whole "
          "keyboard, a few keys at a time.");
    case course::NextStepKind::Resume:
      return QStringLiteral("You left a lesson partway through. What you typed is still there.");
    case course::NextStepKind::Continue:
      return QStringLiteral("Your next lesson is ready.");
    case course::NextStepKind::Replay:
      return QStringLiteral(
          "Replay any lesson to keep it sharp, or practise the keys you still "
          "miss.");
  }
  return {};
}

const QString kNoneYet = QStringLiteral("None yet");

}  // namespace

NextStepText nextStepText(const course::NextStep& step) {
  NextStepText text;
  text.title = kindTitle(step.kind);
  text.body = kindBody(step.kind);
  text.buttonLabel = step.label;
  text.offersWeakKeys = step.kind == course::NextStepKind::Replay;
  if (!text.offersWeakKeys && step.lesson) text.lessonTitle = step.lesson->title + QLatin1Char('.');
  if (step.steps) {
    text.steps =
        QStringLiteral(" %1 of %2 exercises done.").arg(step.steps->done).arg(step.steps->total);
  }
  return text;
}

bool isNewLearner(int completedCount, int testsTaken, double totalKeystrokes) {
  return completedCount == 0 && testsTaken == 0 && totalKeystrokes == 0;
}

const typing::TestResult* latestTest(const QList<typing::TestResult>& results) {
  const typing::TestResult* latest = nullptr;
  std::optional<QDateTime> latestDate;
  for (const typing::TestResult& result : results) {
    const std::optional<QDateTime> date = core::parseIsoDateTime(result.date);
    if (!latest || (date && (!latestDate || *date > *latestDate))) {
      latest = &result;
      latestDate = date;
    }
  }
  return latest;
}

QList<SummaryFigure> soFarFigures(int completedCount, int lessons,
                                  const QList<typing::TestResult>& results,
                                  const typing::HistoryStats& stats) {
  SummaryFigure latestFigure{QStringLiteral("Latest test"), kNoneYet, {}};
  if (const typing::TestResult* latest = latestTest(results)) {
    latestFigure.value = QStringLiteral("%1 wpm").arg(latest->wpm);
    latestFigure.hint =
        QStringLiteral("%1% accuracy").arg(static_cast<int>(core::roundHalfUp(latest->accuracy)));
  }
  return {
      {QStringLiteral("Lessons completed"),
       QStringLiteral("%1 of %2").arg(completedCount).arg(lessons),
       {}},
      latestFigure,
      {QStringLiteral("Best test"),
       results.isEmpty() ? kNoneYet : QStringLiteral("%1 wpm").arg(stats.bestWpm),
       {}},
      {QStringLiteral("Tests taken"), QString::number(results.size()), {}},
  };
}

}  // namespace keystrel::home
