#pragma once

#include <QString>

#include "course/course_position.h"
#include "course/lesson.h"

namespace keystrel::course {

// Short texts the course screens show about lessons and the learner's standing in the course.

inline constexpr int kMostStars = 3;

// "Lesson 4".
QString lessonOrderLabel(const Lesson& lesson);
// "Lesson 4: Right hand", as screen readers hear a lesson's title.
QString lessonTitleForReaders(const Lesson& lesson);
// "04", as the curriculum numbers its lessons.
QString paddedOrder(const Lesson& lesson);
// "85%", with at most three decimals.
QString percentText(double percent);
// "Pass at 85%", or "Explore, no score" for the lesson without a pass mark.
QString passMarkText(const Lesson& lesson);
// "2 of 3 stars".
QString starRatingName(int stars);

// "Stars come from accuracy, never speed: one at 70%, two at 85%, three at 95%."
QString starsRuleText();

// "3 of 10 lessons".
QString lessonsCompletedText(const CourseSummary& summary);
// "3 of 10 lessons completed".
QString lessonsCompletedName(const CourseSummary& summary);
// "7 of 30 stars earned".
QString starsEarnedText(const CourseSummary& summary);

}  // namespace keystrel::course
