#pragma once

#include <QColor>
#include <QWidget>

#include "shell/ui/controls/accessible_control.h"

namespace keystrel::shell::ui {
class Motion;
class Palette;
class Spring;
}  // namespace keystrel::shell::ui

namespace keystrel::games::ui {

// "Score" and its number, which pops larger in the primary colour each time it changes and
// springs back; both games' head-up displays show it.
class ScoreFigure : public QWidget, public shell::ui::AccessibleControl {
  Q_OBJECT

 public:
  ScoreFigure(const shell::ui::Palette& palette, shell::ui::Motion& motion,
              QWidget* parent = nullptr);
  void setScore(int score);
  int score() const { return m_score; }
  // How much larger the number is drawn now: 1 at rest.
  double popScale() const;

  QSize sizeHint() const override;
  QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  shell::ui::Spring* m_pop;
  int m_score = 0;
};

// Three hearts, filled for each life left, in the colour each game gives them.
class LivesHearts : public QWidget, public shell::ui::AccessibleControl {
  Q_OBJECT

 public:
  using HeartColour = QColor (*)(const shell::ui::Palette& palette);

  LivesHearts(const shell::ui::Palette& palette, HeartColour heartColour,
              QWidget* parent = nullptr);
  void setLives(int lives);
  int lives() const { return m_lives; }

  QSize sizeHint() const override;
  QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  HeartColour m_heartColour;
  int m_lives = 3;
};

}  // namespace keystrel::games::ui
