#pragma once

#include <QWidget>

#include "games/catch_engine.h"
#include "games/catch_levels.h"

class QHBoxLayout;
class QLabel;

namespace keystrel::core {
class Timers;
}
namespace keystrel::shell::ui {
class Button;
class Motion;
class Palette;
class Tween;
}  // namespace keystrel::shell::ui

namespace keystrel::games::ui {

class HudRail;
class HudTimer;
class LivesHearts;
class StreakBadge;
class ScoreFigure;

// The head-up display over the garden: the way back to Play, the session, the figures of
// the round, the lives and the pause button; for a level, a thin rail of the round done.
class CatchHud : public QWidget {
  Q_OBJECT

 public:
  CatchHud(const shell::ui::Palette& palette, shell::ui::Motion& motion, core::Timers& timers,
           QWidget* parent = nullptr);

  // Outside a round: the selected level with score 0 and no lives.
  void showLevel(const CatchLevel& level);
  void showRound(const CatchEngine& engine);

  shell::ui::Button* playButton() const { return m_play; }
  shell::ui::Button* pauseButton() const { return m_pause; }
  QString figureText() const;
  HudTimer* timer() const { return m_timer; }
  StreakBadge* streakBadge() const { return m_streak; }

 Q_SIGNALS:
  void backToPlay();
  void pauseClicked();

 private:
  void setLevelSession(const CatchLevel& level);
  void setChallengeSession(const ChallengeSettings& settings, Difficulty difficulty);

  const shell::ui::Palette& m_palette;
  shell::ui::Button* m_play;
  QLabel* m_sessionIcon;
  QLabel* m_sessionKind;
  QLabel* m_sessionName;
  QLabel* m_firstLabel;
  QLabel* m_firstValue;
  QLabel* m_secondLabel;
  QLabel* m_secondValue;
  ScoreFigure* m_score;
  LivesHearts* m_lives;
  HudTimer* m_timer;
  StreakBadge* m_streak;
  shell::ui::Button* m_pause;
  HudRail* m_rail;  // a level's share of the round finished, or a timed Challenge's time
  std::optional<CatchChallengeSession> m_timedSession;
};

}  // namespace keystrel::games::ui
