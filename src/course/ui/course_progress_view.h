#pragma once

#include <QWidget>

#include "course/course_position.h"

class QLabel;

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::course::ui {

class LessonsBar;

// How far through the course the learner is: lessons done, a bar, and the stars earned.
class CourseProgressView : public QWidget {
  Q_OBJECT

 public:
  explicit CourseProgressView(const shell::ui::Palette& palette, QWidget* parent = nullptr);

  void setSummary(const CourseSummary& summary);

 private:
  QLabel* m_lessons;
  QLabel* m_percent;
  LessonsBar* m_bar;
  QLabel* m_stars;
};

}  // namespace keystrel::course::ui
