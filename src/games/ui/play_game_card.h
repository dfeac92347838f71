#pragma once

#include <optional>

#include "games/play_hub.h"
#include "games/ui/play_cover_art.h"
#include "shell/ui/card.h"

class QLabel;

namespace keystrel::course::ui {
class LessonsBar;
}
namespace keystrel::shell::ui {
class Badge;
class Button;
class Motion;
}  // namespace keystrel::shell::ui

namespace keystrel::games::ui {

class PlayCover;

// What a game card shows of the player's progress.
struct PlayCardState {
  std::optional<GameBests> bests;
  GameProgress progress;
  bool recommended = false;
  bool anyPlayed = false;  // some game has bests: the recommendation is "Last played"
};

// One game on the Play screen: its cover, what it trains, how far the player has come and
// their bests, and the button that opens it, filled for the recommended game.
class PlayGameCard : public shell::ui::CardWidget {
  Q_OBJECT

 public:
  PlayGameCard(const shell::ui::Palette& palette, shell::ui::Motion& motion, const PlayGame& game,
               PlayCoverKind cover, QWidget* parent = nullptr);

  void setState(const PlayCardState& state);

  shell::ui::Button* actionButton() const { return m_action; }
  // Empty when the game is not the recommended one.
  QString badgeText() const;
  // The status as it reads: the progress and count, or the first step.
  QString statusText() const;
  QString bestText(int row) const;

 Q_SIGNALS:
  void openRequested();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  PlayGame m_game;
  PlayCover* m_cover;
  shell::ui::Badge* m_badge = nullptr;
  QWidget* m_bestsBox;
  QLabel* m_progressLabel;
  QLabel* m_played;
  course::ui::LessonsBar* m_bar;
  QList<QLabel*> m_bestValues;
  QWidget* m_firstBox;
  QLabel* m_firstStep;
  shell::ui::Button* m_action;
};

}  // namespace keystrel::games::ui
