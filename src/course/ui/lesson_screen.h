#pragma once

#include "shell/ui/screen_page.h"

namespace keystrel::course {
class LearningRecordValue;
struct Lesson;
}  // namespace keystrel::course

namespace keystrel::course::ui {

class ExerciseSessionView;

// One lesson of the course, built for the current layout: the locked card until the lesson
// before it is finished, otherwise the lesson as an exercise session whose checkpoints and
// results go into the learning record. A new layout starts the session again.
class LessonScreen : public shell::ui::ScreenPage {
  Q_OBJECT

 public:
  LessonScreen(shell::ui::AppContext& context, const QString& lessonId, QWidget* parent = nullptr);

  // Null for an unknown or locked lesson.
  ExerciseSessionView* sessionView() const { return m_session; }
  // The card shown for a locked lesson; null otherwise.
  QWidget* lockedCard() const { return m_locked; }

 private:
  QWidget* backLink();
  QWidget* lockedCard(const Lesson& lesson);
  ExerciseSessionView* buildSession();
  void restartForLayout();

  shell::ui::AppContext& m_context;
  QString m_lessonId;
  LearningRecordValue* m_record;
  ExerciseSessionView* m_session = nullptr;
  QWidget* m_locked = nullptr;
};

}  // namespace keystrel::course::ui
