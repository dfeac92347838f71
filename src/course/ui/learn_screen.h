#pragma once

#include "shell/ui/screen_page.h"

namespace keystrel::course {
class LearningRecordValue;
}

namespace keystrel::course::ui {

class CourseGuide;
class CourseProgressView;
class CurriculumTabs;
class LearningPathView;
class NextStepCard;

// "Learn touch typing": where the learner stands, the next step, the path of lessons with how
// the course works beside it, and what every lesson teaches. It follows the learning record
// and the keyboard layout as they change.
class LearnScreen : public shell::ui::ScreenPage {
  Q_OBJECT

 public:
  explicit LearnScreen(shell::ui::AppContext& context, QWidget* parent = nullptr);

  CourseProgressView* progress() const { return m_progress; }
  NextStepCard* nextStep() const { return m_nextStep; }
  LearningPathView* path() const { return m_path; }
  CourseGuide* guide() const { return m_guide; }
  CurriculumTabs* curriculum() const { return m_curriculum; }

 private:
  QWidget* curriculumSection();
  void refresh();

  shell::ui::AppContext& m_context;
  LearningRecordValue* m_record;
  CourseProgressView* m_progress;
  NextStepCard* m_nextStep;
  LearningPathView* m_path;
  CourseGuide* m_guide;
  CurriculumTabs* m_curriculum;
};

}  // namespace keystrel::course::ui
