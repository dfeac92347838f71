#pragma once

#include <optional>

#include "games/ui/game_panel.h"

class QLabel;

namespace keystrel::shell::ui {
class Button;
}

namespace keystrel::games::ui {

// The small panel of a paused round: Resume, restart, "Finish and see result" where the
// screen offers finishing (Challenges), and the way out.
class PauseOverlay : public GamePanel {
  Q_OBJECT

 public:
  PauseOverlay(const shell::ui::Palette& palette, shell::ui::Motion& motion, QWidget& page,
               QWidget& stage);

  void setNote(const QString& note);
  // Shows "Finish and see result"; the default restart label follows it.
  void setOffersFinish(bool offers);
  // None for the default: "Restart challenge" when finishing is offered, else "Restart round".
  void setRestartLabel(const std::optional<QString>& label);
  void setExitLabel(const QString& label);

  shell::ui::Button* resumeButton() const { return m_resume; }
  shell::ui::Button* restartButton() const { return m_restart; }
  shell::ui::Button* finishButton() const { return m_finish; }
  shell::ui::Button* exitButton() const { return m_exit; }

 Q_SIGNALS:
  void resumeRequested();
  void restartRequested();
  void finishRequested();
  void exitRequested();

 private:
  void labelRestart();

  QLabel* m_note;
  shell::ui::Button* m_resume;
  shell::ui::Button* m_restart;
  shell::ui::Button* m_finish;
  shell::ui::Button* m_exit;
  std::optional<QString> m_restartLabel;
  bool m_offersFinish = false;
};

}  // namespace keystrel::games::ui
