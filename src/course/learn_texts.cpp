/*
 * Builds the wording for lessons, pass marks, stars and course progress. The longer texts are put
 * together from the shorter ones, so a change to the percentage or lesson label wording shows in
 * the sentences that contain it. The functions keep no state and depend only on their arguments
 * and the rule for stars.
 */
#include "course/learn_texts.h"

#include <algorithm>

#include "core/number_format.h"
#include "course/record_updates.h"

namespace keystrel::course {

QString lessonOrderLabel(const Lesson& lesson) {
  return QStringLiteral("Lesson %1").arg(lesson.order);
}

QString lessonTitleForReaders(const Lesson& lesson) {
  return QStringLiteral("%1: %2").arg(lessonOrderLabel(lesson), lesson.title);
}

QString paddedOrder(const Lesson& lesson) {
  // Pads to a width of two in base 10, so 4 gives "04" and 10 stays "10".
  return QStringLiteral("%1").arg(lesson.order, 2, 10, QLatin1Char('0'));
}

QString percentText(double percent) {
  return core::formatGroupedNumber(percent) + QLatin1Char('%');
}

QString passMarkText(const Lesson& lesson) {
  // A pass mark of zero means the lesson is not scored, so no percentage is shown.
  if (lesson.passingAccuracy <= 0) return QStringLiteral("Explore, no score");
  return QStringLiteral("Pass at ") + percentText(lesson.passingAccuracy);
}

QString starRatingName(int stars) {
  // Clamped so that a rating outside the range still reads sensibly: 5 gives "3 of 3 stars" and -1
  // gives "0 of 3 stars".
  return QStringLiteral("%1 of %2 stars").arg(std::clamp(stars, 0, kMostStars)).arg(kMostStars);
}

QString starsRuleText() {
  // The least whole percentage that earns each number of stars, from the one rule for stars.
  QStringList thresholds;
  // Walks the percentages upwards once, moving on to the next star when the current one is earned.
  // With thresholds of 70, 85 and 95, it appends at 70, looks for two stars from 71, and stops
  // after 95.
  for (int stars = 1, percent = 0; stars <= kMostStars && percent <= 100; ++percent) {
    if (starsForAccuracy(percent) < stars) continue;
    thresholds.append(percentText(percent));
    ++stars;
  }
  // Protects the three fixed indexes below; if some number of stars cannot be reached by 100
  // percent, the text is empty.
  if (thresholds.size() != kMostStars) return {};
  return QStringLiteral("Stars come from accuracy, never speed: one at %1, two at %2, three at %3.")
      .arg(thresholds[0], thresholds[1], thresholds[2]);
}

QString lessonsCompletedText(const CourseSummary& summary) {
  return QStringLiteral("%1 of %2 lessons").arg(summary.completed).arg(summary.total);
}

QString lessonsCompletedName(const CourseSummary& summary) {
  return lessonsCompletedText(summary) + QStringLiteral(" completed");
}

QString starsEarnedText(const CourseSummary& summary) {
  return QStringLiteral("%1 of %2 stars earned")
      .arg(summary.stars.earned)
      .arg(summary.stars.possible);
}

}  // namespace keystrel::course
