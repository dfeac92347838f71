#pragma once

#include <memory>

#include <QPointer>
#include <QWidget>

#include "core/timer_group.h"
#include "games/rocket_engine.h"
#include "games/rocket_save.h"
#include "games/ui/game_panel.h"
#include "input/key_event.h"
#include "sounds/sound_switch.h"

namespace keystrel::course {
class LearningRecordValue;
}
namespace keystrel::keyboard::ui {
class PracticeAidsPanel;
}
namespace keystrel::shell::ui {
struct AppContext;
}
namespace keystrel::sounds {
class SwitchedSoundPlayer;
}

namespace keystrel::games {
class RocketSaveValue;
}

namespace keystrel::games::ui {

class HudTimer;
class RocketHud;
class StreakBadge;
class RocketPlayArea;
class SoundToggle;

// Rocket Typing as played: the head-up display, the play area and the keyboard well, with the
// launch, Challenge, pause and result panels over them. It drives one engine, stores every
// finished flight and its keystrokes, and pauses when the window is put away mid-flight.
class RocketGame : public QWidget {
  Q_OBJECT

 public:
  enum class PanelScreen { Launch, Challenge, Flight };

  explicit RocketGame(shell::ui::AppContext& context, QWidget* parent = nullptr);
  ~RocketGame() override;

  PanelScreen panelScreen() const { return m_screen; }
  int selectedStage() const { return m_selectedStage; }
  const RocketEngine& engine() const { return *m_engine; }
  RocketPlayArea* playArea() const { return m_area; }
  RocketHud* hud() const { return m_hud; }
  // The panel on show over the stage, or null.
  GamePanel* panel() const { return m_panel; }

  void selectStage(int stageId);
  void launchStage();
  void startChallenge();
  void showLaunch();
  void showChallengeSettings();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  bool pressKey(const input::KeyEvent& key);
  void togglePause();
  void pauseForHiddenWindow();
  void finished(const RocketResult& result, const course::KeyStatsMap& keyStats);
  void refresh();
  void refreshPanel();
  void setPanel(GamePanel* panel);
  void showFocusInPanel(QWidget* focus);
  GamePanel* makePanel(GamePanelSize size, const QString& title);
  void toggleSound();
  SoundToggle* soundToggle(QWidget* parent);
  void playSound(GameSound sound);
  void playButton();
  RocketEngine::Bests bests() const;
  RocketStageSession stageSession(const RocketStage& stage) const;
  QStringList weakKeyCharacters() const;

  GamePanel* buildLaunchPanel();
  GamePanel* buildChallengePanel();
  GamePanel* buildPausePanel();
  GamePanel* buildStageResultPanel(const RocketStageResult& result);
  GamePanel* buildChallengeResultPanel(const RocketChallengeResult& result);

  shell::ui::AppContext& m_context;
  RocketSaveValue* m_save;
  course::LearningRecordValue* m_learning;
  sounds::SwitchedSoundPlayer* m_sounds;
  sounds::SoundSwitchValue* m_soundSwitch;
  core::TimerGroup m_later;
  std::unique_ptr<RocketEngine> m_engine;
  PanelScreen m_screen = PanelScreen::Launch;
  int m_selectedStage = 1;
  // The save as it was before the last flight was stored, for "Next stage".
  std::shared_ptr<const RocketSave> m_saveBeforeResult;

  RocketHud* m_hud;
  StreakBadge* m_streak = nullptr;
  HudTimer* m_timer = nullptr;
  QWidget* m_stage;
  RocketPlayArea* m_area;
  keyboard::ui::PracticeAidsPanel* m_aids;
  QPointer<GamePanel> m_panel;
  FlightPhase m_shownPhase = FlightPhase::Ready;
  QPointer<QWidget> m_watchedWindow;
};

}  // namespace keystrel::games::ui
