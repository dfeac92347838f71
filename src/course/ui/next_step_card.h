#pragma once

#include "course/next_step_panel.h"
#include "shell/ui/card.h"

class QLabel;

namespace keystrel::keyboard {
struct KeyboardLayout;
}
namespace keystrel::keyboard::ui {
class KeyboardColumn;
class OnScreenKeyboard;
}  // namespace keystrel::keyboard::ui
namespace keystrel::shell::ui {
struct AppContext;
class Button;
class HeadingLabel;
}  // namespace keystrel::shell::ui

namespace keystrel::course::ui {

class CourseMarkerStrip;
class LessonNumberTile;
class StepButton;

// The lesson to do next, with its facts, the course strip and the way in; beside it, in a
// wide window, the keyboard with the lesson's keys lit.
class NextStepCard : public shell::ui::CardWidget {
  Q_OBJECT

 public:
  // The keyboard column shows only when the text beside it keeps this much room.
  static constexpr int kLeastTextWidth = 360;

  explicit NextStepCard(shell::ui::AppContext& context, QWidget* parent = nullptr);

  void setPanel(const NextStepPanel& panel, const keyboard::KeyboardLayout& layout);

  QString eyebrow() const;
  shell::ui::HeadingLabel* title() const { return m_title; }
  QString line() const;
  // Each fact as shown or heard: "Lesson: 1 of 10", "Beginner".
  QStringList facts() const;
  CourseMarkerStrip* strip() const { return m_strip; }
  StepButton* stepButton() const { return m_step; }
  shell::ui::Button* guideButton() const { return m_guide; }
  QWidget* keyboardColumn() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* buildTextColumn();
  void fillFacts(const QList<LessonFact>& facts);

  shell::ui::AppContext& m_context;
  QString m_lessonId;
  QLabel* m_eyebrow = nullptr;
  LessonNumberTile* m_number = nullptr;
  shell::ui::HeadingLabel* m_title = nullptr;
  QLabel* m_line = nullptr;
  QWidget* m_facts = nullptr;
  CourseMarkerStrip* m_strip = nullptr;
  StepButton* m_step = nullptr;
  shell::ui::Button* m_guide = nullptr;
  keyboard::ui::KeyboardColumn* m_keyboardColumn = nullptr;
};

}  // namespace keystrel::course::ui
