#pragma once

#include <QWidget>

#include "home/home_summary.h"

class QLabel;

namespace keystrel::course::ui {
class StepButton;
}
namespace keystrel::shell::ui {
class Button;
class HeadingLabel;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::home::ui {

// Home's panel with the one next thing to do in the course and the button that does it.
class NextStepBanner : public QWidget {
  Q_OBJECT

 public:
  explicit NextStepBanner(const shell::ui::Palette& palette, QWidget* parent = nullptr);

  void setText(const NextStepText& text);

  shell::ui::HeadingLabel* title() const { return m_title; }
  // The paragraph as read: the body, then the lesson and its exercises.
  QString paragraph() const;
  course::ui::StepButton* stepButton() const { return m_step; }
  shell::ui::Button* weakKeysButton() const { return m_weakKeys; }

 Q_SIGNALS:
  void stepChosen();
  void weakKeysChosen();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void showParagraph();

  const shell::ui::Palette& m_palette;
  NextStepText m_text;
  shell::ui::HeadingLabel* m_title;
  QLabel* m_paragraph;
  course::ui::StepButton* m_step;
  shell::ui::Button* m_weakKeys;
};

}  // namespace keystrel::home::ui
