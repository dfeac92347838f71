#pragma once

#include <QWidget>

#include "games/rocket_flight.h"

class QLabel;

namespace keystrel::shell::ui {
class AccessiblePhrase;
class Button;
class Motion;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::shell::ui {
class FlowLayout;
}

namespace keystrel::games::ui {

class HudRail;
class LivesHearts;
class ScoreFigure;

// The row over the play area: the way back to Play, what is being flown, the figures of the
// flight and the pause button. The figures wrap under each other when the row is narrow.
class RocketHud : public QWidget {
  Q_OBJECT

 public:
  RocketHud(const shell::ui::Palette& palette, shell::ui::Motion& motion,
            QWidget* parent = nullptr);

  // `selected` names the stage outside a flight.
  void showState(const RocketState& state, const RocketStage& selected);
  // Another figure at the end of the figures (the streak badge, the Challenge clock).
  void addFigure(QWidget* figure);

  shell::ui::Button* playButton() const { return m_play; }
  shell::ui::Button* pauseButton() const { return m_pause; }
  // Along the bottom, for a timed Challenge's time.
  HudRail* rail() const { return m_rail; }
  ScoreFigure* score() const { return m_score; }
  LivesHearts* lives() const { return m_lives; }
  // The icon before the session's name: a rocket for a stage, lightning for a Challenge.
  QLabel* sessionIcon() const;
  QString sessionText() const;
  // The value shown after "Targets", "Accuracy" or "Stars".
  QString figureText(const QString& caption) const;
  // The figure as screen readers hear it, by the same captions.
  QString figureName(const QString& caption) const;

 private:
  QLabel* addPhrase(const QString& caption, QWidget* lead);

  const shell::ui::Palette& m_palette;
  shell::ui::Button* m_play;
  QLabel* m_rocketIcon;
  QLabel* m_challengeIcon;
  QLabel* m_sessionKind;
  QLabel* m_sessionName;
  QWidget* m_figures;
  shell::ui::FlowLayout* m_figureFlow;
  QLabel* m_targets;
  QLabel* m_targetsTotal;
  ScoreFigure* m_score;
  QLabel* m_accuracy;
  QLabel* m_stars;
  LivesHearts* m_lives;
  shell::ui::Button* m_pause;
  HudRail* m_rail;
};

}  // namespace keystrel::games::ui
