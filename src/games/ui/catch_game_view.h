#pragma once

#include <memory>
#include <optional>

#include <QWidget>

#include "core/timer_group.h"
#include "course/learning_record_value.h"
#include "games/catch_engine.h"
#include "games/catch_save_value.h"
#include "input/key_event.h"
#include "sounds/sound_switch.h"

class QStackedLayout;

namespace keystrel::keyboard::ui {
class PracticeAidsPanel;
}
namespace keystrel::shell::ui {
struct AppContext;
}
namespace keystrel::sounds {
class SwitchedSoundPlayer;
}

namespace keystrel::games::ui {

class CatchHud;
class CatchLevelIntro;
class CatchPlayArea;
class CatchResultView;
class ChallengeSettingsPanel;
class GamePanel;
class PauseOverlay;
class SoundToggle;

// Catch the Letter as one piece of a page: the head-up display, the stage (the garden and the
// keyboard well) and the panel over it; it drives the engine, stores each finished round and
// hands its keystrokes to the learning record.
class CatchGameView : public QWidget {
  Q_OBJECT

 public:
  enum class Panel { Intro, LevelIntro, Challenge, Round };

  // `page` is the screen's page, kept inert while a panel is open.
  CatchGameView(shell::ui::AppContext& context, QWidget& page, QWidget* parent = nullptr);
  ~CatchGameView() override;

  Panel panel() const { return m_panel; }
  int selectedLevel() const { return m_levelId; }
  const CatchEngine& engine() const { return *m_engine; }
  CatchHud* hud() const { return m_hud; }
  CatchPlayArea* playArea() const { return m_playArea; }
  CatchLevelIntro* levelIntro() const { return m_levelIntro; }
  CatchResultView* resultView() const { return m_result; }
  GamePanel* introPanel() const { return m_intro; }
  GamePanel* levelPanel() const { return m_levelPanel; }
  ChallengeSettingsPanel* challengePanel() const { return m_challenge; }
  PauseOverlay* pausePanel() const { return m_pause; }
  GamePanel* resultPanel() const { return m_resultPanel; }
  // The panel open now, or null in a playing round.
  GamePanel* shownPanel() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  class FallFrames;

  bool handleKey(const input::KeyEvent& key);
  void showPanel(Panel panel);
  void openLevelIntro(int levelId);
  void startLevel();
  void startChallenge();
  void leave();
  void engineChanged();
  void roundComplete(const CatchResult& result, const course::KeyStatsMap& keyStats);
  void showResult();
  void pauseOrResume();
  void refreshPanel();
  void playButton();
  void toggleSound();
  void makePanels(QWidget& page);
  void present(GamePanel* panel);
  void showSoundState();
  CatchPool currentPool() const;
  QStringList weakKeys() const;
  const keyboard::KeyboardLayout& layout() const;
  CatchEngine::Bests bests() const;

  shell::ui::AppContext& m_context;
  CatchSaveValue m_save;
  course::LearningRecordValue m_learning;
  sounds::SoundSwitchValue m_soundSwitch;
  sounds::SwitchedSoundPlayer* m_sounds;
  std::unique_ptr<CatchEngine> m_engine;
  std::unique_ptr<FallFrames> m_fall;

  CatchHud* m_hud;
  QWidget* m_stage;
  CatchPlayArea* m_playArea;
  keyboard::ui::PracticeAidsPanel* m_aids;
  GamePanel* m_intro = nullptr;
  GamePanel* m_levelPanel = nullptr;
  CatchLevelIntro* m_levelIntro = nullptr;
  SoundToggle* m_levelSound = nullptr;
  ChallengeSettingsPanel* m_challenge = nullptr;
  PauseOverlay* m_pause = nullptr;
  GamePanel* m_resultPanel = nullptr;
  CatchResultView* m_result = nullptr;

  core::TimerGroup m_later;

  Panel m_panel = Panel::Intro;
  int m_levelId = 1;
  int m_lastStars = 0;  // of the round just finished, for "Next level"
};

}  // namespace keystrel::games::ui
