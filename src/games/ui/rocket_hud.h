#pragma once

#include <QWidget>

#include "games/rocket_flight.h"

class QLabel;
class QHBoxLayout;

namespace keystrel::shell::ui {
class Button;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::games::ui {

// The row over the play area: the way back to Play, what is being flown, the figures of the
// flight and the pause button.
class RocketHud : public QWidget {
  Q_OBJECT

 public:
  RocketHud(const shell::ui::Palette& palette, QWidget* parent = nullptr);

  // `selected` names the stage outside a flight.
  void showState(const RocketState& state, const RocketStage& selected);

  shell::ui::Button* playButton() const { return m_play; }
  shell::ui::Button* pauseButton() const { return m_pause; }
  QString sessionText() const;
  QString figureText(const QString& caption) const;
  // Where the streak badge and the Challenge timer go.
  QHBoxLayout* extras() const { return m_extras; }

 private:
  QLabel* addFigure(const QString& caption);

  const shell::ui::Palette& m_palette;
  shell::ui::Button* m_play;
  QLabel* m_session;
  QLabel* m_targets;
  QLabel* m_score;
  QLabel* m_accuracy;
  QLabel* m_stars;
  QLabel* m_lives;
  QHBoxLayout* m_figures;
  QHBoxLayout* m_extras;
  shell::ui::Button* m_pause;
};

}  // namespace keystrel::games::ui
