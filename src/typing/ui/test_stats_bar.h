#pragma once

#include <QWidget>

#include "shell/palette_roles.h"

class QHBoxLayout;

namespace keystrel::shell::ui {
class AccessiblePhrase;
class Motion;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::typing {
class TypingTestController;
}

namespace keystrel::input::ui {
class ProgressRule;
class SteadyLabel;
}  // namespace keystrel::input::ui

namespace keystrel::typing::ui {

// The running test's four figures with their labels, and the rule that fills as time passes.
class TestStatsBar : public QWidget {
  Q_OBJECT

 public:
  TestStatsBar(const shell::ui::Palette& palette, shell::ui::Motion& motion,
               QWidget* parent = nullptr);

  void show(const TypingTestController& controller);

  // Each figure as read out: its value and label.
  QString speedText() const;
  QString accuracyText() const;
  QString errorsText() const;
  QString timeText() const;
  const input::ui::ProgressRule& rule() const { return *m_rule; }

 private:
  struct Figure {
    shell::ui::AccessiblePhrase* phrase;  // the value and label, read together
    input::ui::SteadyLabel* value;
    input::ui::SteadyLabel* label;
  };
  Figure addFigure(QHBoxLayout* row, shell::ColourRole tone);

  const shell::ui::Palette& m_palette;
  Figure m_speed;
  Figure m_accuracy;
  Figure m_errors;
  Figure m_time;
  input::ui::ProgressRule* m_rule;
  shell::ColourRole m_errorsTone = shell::ColourRole::Foreground;
};

}  // namespace keystrel::typing::ui
