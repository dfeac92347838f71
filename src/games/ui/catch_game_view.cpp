/*
 * Runs the catching game on its page, joining the round engine to the garden, the HUD, the
 * practice aids, the panels and the stored save. m_panel holds the step the player has reached;
 * within a round, the engine's phase decides between the pause overlay, the result and the open
 * garden. Typed characters go to the engine, whose change callback redraws the widgets and
 * refreshes the panel. A finished round comes back through a second callback, which stores the
 * result and the key statistics. The engine must be gone before the widgets its callbacks use.
 */
#include "games/ui/catch_game_view.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "course/weak_keys.h"
#include "games/catch_screen_texts.h"
#include "games/game_sound.h"
#include "games/ui/catch_colours.h"
#include "games/ui/catch_hud.h"
#include "games/ui/catch_level_intro.h"
#include "games/ui/catch_play_area.h"
#include "games/ui/catch_result_view.h"
#include "games/ui/challenge_settings_panel.h"
#include "games/ui/game_panel.h"
#include "games/ui/pause_overlay.h"
#include "games/ui/rabbit_figure.h"
#include "games/ui/sound_toggle.h"
#include "input/key_conversion.h"
#include "keyboard/ui/practice_aids_panel.h"
#include "records/stored_values.h"
#include "shell/interface_preferences.h"
#include "shell/navigation.h"
#include "shell/ui/animation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/motion.h"
#include "shell/ui/window_keys.h"
#include "sounds/sound_catalogue.h"
#include "sounds/switched_sound_player.h"

namespace keystrel::games::ui {
namespace {

using shell::ui::Button;

constexpr int kIntroRabbitPx = 120;
constexpr qint64 kSoundOnButtonMs = 150;
constexpr double kBurstHeight = 0.62;
constexpr int kParticles = 6;
constexpr int kMilestoneParticles = 12;

}  // namespace

// Display frames while a target falls: the engine's fall clock reads them, and the garden
// follows its progress.
class CatchGameView::FallFrames : public shell::ui::Animation {
 public:
  FallFrames(shell::ui::Motion& motion, CatchGameView& view) : Animation(motion), m_view(view) {}
  void follow(bool falling) {
    // engineChanged calls this on every change, so a repeated value must leave a running animation
    // alone instead of starting it again.
    if (falling == m_running) return;
    m_running = falling;
    if (falling)
      run();
    else
      halt();
  }

 private:
  void advance(qint64) override {
    // The clock moves on first, so the garden draws the progress of this frame and not of the one
    // before.
    m_view.m_engine->tick();
    m_view.m_playArea->setProgress(m_view.m_engine->fallProgress());
  }
  // Asks for another frame without end; only follow(false) stops the animation.
  qint64 nextFrameInMs(qint64) const override { return shell::ui::Motion::kFrameMs; }
  void settle() override {}

  CatchGameView& m_view;
  bool m_running = false;
};

CatchGameView::CatchGameView(shell::ui::AppContext& context, QWidget& page, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_save(context.records, context.wallClock)
    , m_learning(context.records, context.wallClock)
    , m_soundSwitch(context.records, context.wallClock)
    , m_sounds(new sounds::SwitchedSoundPlayer(sounds::gameSounds(), context.sounds,
                                               context.records, context.wallClock, this))
    , m_hud(new CatchHud(context.palette, context.motion, context.timers, this))
    , m_stage(new QWidget(this))
    , m_playArea(new CatchPlayArea(
          context.palette, context.motion,
          [this]() -> const keyboard::KeyboardLayout& { return layout(); }, m_stage))
    , m_aids(new keyboard::ui::PracticeAidsPanel(context, m_stage))
    , m_later(context.timers) {
  // The layout goes in as a function, so the engine can ask for the current one each time instead
  // of keeping the one in use when the view was made.
  m_engine = std::make_unique<CatchEngine>(
      GameServices{context.clock, context.timers, context.random,
                   [this]() -> const keyboard::KeyboardLayout& { return layout(); }},
      bests(), [this](GameSound sound) { m_sounds->play(QString(gameSoundName(sound))); },
      [this](const CatchResult& result, const course::KeyStatsMap& keyStats) {
        roundComplete(result, keyStats);
      });
  m_engine->setOnChanged([this] { engineChanged(); });
  m_fall = std::make_unique<FallFrames>(context.motion, *this);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace2);
  column->addWidget(m_hud);
  auto* stageColumn = new QVBoxLayout(m_stage);
  stageColumn->setContentsMargins(0, 0, 0, 0);
  stageColumn->setSpacing(shell::ui::kSpace4);
  stageColumn->addWidget(m_playArea, 1);
  stageColumn->addWidget(m_aids);
  column->addWidget(m_stage, 1);

  makePanels(page);

  connect(m_hud, &CatchHud::backToPlay, this, &CatchGameView::leave);
  connect(m_hud, &CatchHud::pauseClicked, this, [this] {
    playButton();
    m_engine->pause();
  });
  // The garden holds the focus while a round plays, so no button of a closed panel keeps it.
  m_playArea->setFocusPolicy(Qt::ClickFocus);
  shell::ui::WindowKeys::listen(
      *this, [this](const input::KeyEvent& key, input::KeyFocus) { return handleKey(key); },
      m_playArea);

  // From here on m_levelId has to name a real level, because the methods below dereference its
  // lookup without a check.
  m_levelId = openingCatchLevel(*m_save.save());
  m_hud->showLevel(*catchLevelById(m_levelId));
  // The view is not visible yet, so both branches only note the panel in m_panel; showEvent opens
  // it later.
  if (m_save.save()->introSeen)
    openLevelIntro(m_levelId);
  else
    showPanel(Panel::Intro);
}

CatchGameView::~CatchGameView() {
  // The engine's callbacks reach into the widgets: it goes first.
  m_fall.reset();
  // Follows m_fall, whose frames call into the engine and must not outlive it.
  m_engine.reset();
}

const keyboard::KeyboardLayout& CatchGameView::layout() const {
  return m_context.preferences.currentLayout();
}

CatchEngine::Bests CatchGameView::bests() const {
  const auto save = m_save.save();
  return {save->bestScore, save->challengeBest};
}

QStringList CatchGameView::weakKeys() const {
  QStringList keys;
  for (const course::WeakKey& weak : m_learning.weakKeys())
    keys.append(weak.key);
  return keys;
}

// Worked out anew on each call, so it follows the weak keys and the layout as they are now.
CatchPool CatchGameView::currentPool() const {
  return catchLevelPool(*catchLevelById(m_levelId), weakKeys(), layout());
}

GamePanel* CatchGameView::shownPanel() const {
  for (GamePanel* each : {m_intro, m_levelPanel, static_cast<GamePanel*>(m_challenge),
                          static_cast<GamePanel*>(m_pause), m_resultPanel}) {
    if (each->isOpen()) return each;
  }
  return nullptr;
}

void CatchGameView::makePanels(QWidget& page) {
  const shell::ui::Palette& palette = m_context.palette;
  shell::ui::Motion& motion = m_context.motion;

  m_intro = new GamePanel(palette, motion, page, *m_stage, GamePanelSize::Medium,
                          QStringLiteral("Meet your typing buddy"));
  auto* rabbit = new RabbitFigure(palette, motion, RabbitMood::Happy);
  rabbit->setFixedSize(kIntroRabbitPx, kIntroRabbitPx);
  m_intro->addAboveTitle(rabbit);
  m_intro->addContent(shell::ui::wrappedLabel(
      QStringLiteral("Letters fall from the sky. Press the right key before one reaches the "
                     "ground, and the rabbit catches it."),
      palette, shell::ui::kMutedText));
  m_intro->addContent(shell::ui::wrappedLabel(
      QStringLiteral("The keyboard and the hands below show you which finger to use."), palette,
      shell::ui::kMutedText));
  auto* play = new Button(palette, QStringLiteral("Let’s play"), shell::ui::kPrimaryButton,
                          shell::ui::kLargeButton);
  play->setIconName(QStringLiteral("play"));
  m_intro->contents()->addWidget(play, 0, Qt::AlignLeft);
  connect(play, &Button::clicked, this, [this] {
    playButton();
    // Stored before moving on, so the next visit starts at the level introduction.
    m_save.markIntroSeen();
    openLevelIntro(m_levelId);
  });

  // This title only fills the place until openLevelIntro sets the right one, which it does before
  // the panel opens.
  m_levelPanel = new GamePanel(palette, motion, page, *m_stage, GamePanelSize::Large,
                               catchLevelById(m_levelId)->name);
  m_levelIntro = new CatchLevelIntro(palette, motion);
  m_levelPanel->addAboveTitle(m_levelIntro->head());
  m_levelPanel->addContent(m_levelIntro);
  m_levelSound = new SoundToggle(palette);
  m_levelIntro->soundSlot()->addWidget(m_levelSound);
  connect(m_levelSound, &SoundToggle::toggleRequested, this, &CatchGameView::toggleSound);
  connect(m_levelIntro, &CatchLevelIntro::levelChosen, this, &CatchGameView::openLevelIntro);
  connect(m_levelIntro, &CatchLevelIntro::modeChosen, this,
          [this](CatchMode mode) { m_save.setMode(mode); });
  connect(m_levelIntro, &CatchLevelIntro::letsGo, this, [this] {
    playButton();
    startLevel();
  });
  connect(m_levelIntro, &CatchLevelIntro::startChallenge, this, [this] {
    playButton();
    showPanel(Panel::Challenge);
  });

  m_challenge = new ChallengeSettingsPanel(palette, motion, page, *m_stage);
  connect(m_challenge, &ChallengeSettingsPanel::settingsChanged, this,
          [this](const ChallengeSettings& settings) {
            m_save.setChallengeSettings(settings);
            // Reads the settings back from the save, so the panel shows what was stored and not
            // just what it sent.
            m_challenge->setSettings(m_save.save()->challengeSettings);
          });
  connect(m_challenge, &ChallengeSettingsPanel::startRequested, this, [this] {
    playButton();
    startChallenge();
  });
  connect(m_challenge, &ChallengeSettingsPanel::soundToggleRequested, this,
          &CatchGameView::toggleSound);
  connect(m_challenge, &ChallengeSettingsPanel::backRequested, this, [this] {
    playButton();
    openLevelIntro(m_levelId);
  });

  m_pause = new PauseOverlay(palette, motion, page, *m_stage);
  connect(m_pause, &PauseOverlay::resumeRequested, this, [this] {
    playButton();
    // The overlay is not closed here: engineChanged refreshes the panel, which finds the phase no
    // longer Paused.
    m_engine->resume();
  });
  connect(m_pause, &PauseOverlay::restartRequested, this, [this] {
    playButton();
    m_engine->restart();
  });
  connect(m_pause, &PauseOverlay::finishRequested, this, [this] {
    playButton();
    m_engine->finish();
  });
  connect(m_pause, &PauseOverlay::exitRequested, this, &CatchGameView::leave);
  // Escape pressed in the overlay takes the same path as Escape in the garden; with the round
  // paused, it resumes.
  connect(m_pause, &GamePanel::escapePressed, this, &CatchGameView::pauseOrResume);

  // The title is replaced in showResult before the panel opens.
  m_resultPanel = new GamePanel(palette, motion, page, *m_stage, GamePanelSize::Medium,
                                catchLevelResultWords(0, CatchLevelKind::Letters).title);
  m_result = new CatchResultView(palette);
  m_resultPanel->addAboveTitle(m_result->stars());
  m_resultPanel->addContent(m_result);
  connect(m_result, &CatchResultView::again, this, [this] {
    playButton();
    m_engine->restart();
    showPanel(Panel::Round);
  });
  connect(m_result, &CatchResultView::next, this, [this] {
    playButton();
    // After a Challenge the next step is its settings again; after a level it is the following
    // level's introduction. The last level has none, and the click then only makes its sound.
    if (m_engine->state().session &&
        std::holds_alternative<CatchChallengeSession>(*m_engine->state().session)) {
      showPanel(Panel::Challenge);
      return;
    }
    if (const CatchLevel* next = nextCatchLevel(m_levelId)) openLevelIntro(next->id);
  });
  connect(m_result, &CatchResultView::backToPlay, this, &CatchGameView::leave);
  // Has to wait until the level panel's toggle and the Challenge panel exist, since it sets both.
  // Later changes arrive through the signal connected next.
  showSoundState();
  connect(&m_soundSwitch, &records::StoredValue::changed, this, &CatchGameView::showSoundState);
}

void CatchGameView::showSoundState() {
  const bool on = m_soundSwitch.value()->on;
  m_levelSound->setSoundOn(on);
  m_challenge->setSoundOn(on);
}

// Shows the given panel and closes the others; null closes them all. A panel that is already open
// is left as it is, so choosing another level in the introduction changes its contents without
// opening it again.
void CatchGameView::present(GamePanel* panel) {
  for (GamePanel* each : {m_intro, m_levelPanel, static_cast<GamePanel*>(m_challenge),
                          static_cast<GamePanel*>(m_pause), m_resultPanel}) {
    // The others are dismissed before the new one opens, so two panels are not open together.
    if (each != panel && each->isOpen()) each->dismiss();
  }
  if (panel && !panel->isOpen()) panel->open();
}

void CatchGameView::playButton() {
  m_sounds->play(QString(gameSoundName(GameSound::Button)));
}

// Changes only the stored switch. Both toggles follow through its changed signal and so cannot
// disagree.
void CatchGameView::toggleSound() {
  const bool on = !m_soundSwitch.value()->on;
  m_soundSwitch.update([on](sounds::SoundSwitch& sound) { sound.on = on; });
  // Switching on is answered by a button sound 150 ms later; switching off stays silent.
  if (on) m_later.start(kSoundOnButtonMs, [this] { playButton(); });
}

void CatchGameView::openLevelIntro(int levelId) {
  // An unknown id falls back to level 1, which keeps m_levelId valid for the unchecked lookups
  // elsewhere.
  m_levelId = catchLevelById(levelId) ? levelId : 1;
  m_levelIntro->show(*catchLevelById(m_levelId), currentPool(), *m_save.save(), layout());
  // The title is read from the introduction, so show() must have run for the new level first.
  m_levelPanel->setTitle(m_levelIntro->title());
  m_hud->showLevel(*catchLevelById(m_levelId));
  showPanel(Panel::LevelIntro);
}

void CatchGameView::startLevel() {
  const CatchLevel& level = *catchLevelById(m_levelId);
  m_engine->setBests(bests());
  // The pool is built again here instead of taken from the introduction, so a layout changed while
  // that panel was open still counts.
  m_engine->start(CatchLevelSession{level, currentPool().texts, m_save.save()->mode});
  // Until this line m_panel is not Round, so changes reported while the engine starts do not touch
  // the open panel.
  showPanel(Panel::Round);
}

void CatchGameView::startChallenge() {
  m_engine->setBests(bests());
  m_engine->start(CatchChallengeSession{m_save.save()->challengeSettings, weakKeys()});
  showPanel(Panel::Round);
}

void CatchGameView::leave() {
  // A round left before its end records nothing.
  m_engine->setOnChanged({});
  m_fall->follow(false);
  m_context.navigation.navigate(shell::ScreenId::Play);
}

void CatchGameView::showPanel(Panel panel) {
  m_panel = panel;
  refreshPanel();
}

// Brings the open panel into line with m_panel and, in a round, with the engine's phase. It may
// run many times for the same state, because present() leaves the right panel alone.
void CatchGameView::refreshPanel() {
  // Panels open over the stage once it is on the page; showing the view opens the first.
  if (!isVisible()) return;
  switch (m_panel) {
    case Panel::Intro:
      present(m_intro);
      return;
    case Panel::LevelIntro:
      present(m_levelPanel);
      return;
    case Panel::Challenge:
      // Settings and weak keys may have changed since the panel was last open, for instance
      // through a round just played, so both are set each time.
      m_challenge->setSettings(m_save.save()->challengeSettings);
      m_challenge->setWeakKeyCount(static_cast<int>(weakKeys().size()));
      present(m_challenge);
      return;
    case Panel::Round:
      break;
  }
  const RoundPhase phase = m_engine->state().phase;
  if (phase == RoundPhase::Paused) {
    // Only a Challenge can be finished from the pause overlay; a level offers no such choice.
    m_pause->setOffersFinish(
        m_engine->state().session &&
        std::holds_alternative<CatchChallengeSession>(*m_engine->state().session));
    present(m_pause);
  } else if (phase == RoundPhase::Complete) {
    showResult();
  } else {
    present(nullptr);
    // With no panel open, the garden takes the focus back, so that a button of a closed panel does
    // not react to the typing.
    m_playArea->setFocus(Qt::OtherFocusReason);
  }
}

void CatchGameView::showResult() {
  const std::optional<CatchResult>& result = m_engine->state().result;
  if (!result) return;
  if (const auto* level = std::get_if<CatchLevelResult>(&*result)) {
    const bool hasNext = nextCatchLevel(level->levelId) != nullptr;
    // Whether the next level is open depends on m_lastStars as well as the save, so roundComplete
    // must have run for this round before the result is shown.
    m_result->showLevelResult(*level, catchLevelById(level->levelId)->roundLength, hasNext,
                              isNextCatchLevelOpen(level->levelId, *m_save.save(), m_lastStars));
  } else {
    m_result->showChallengeResult(std::get<CatchChallengeResult>(*result));
  }
  m_resultPanel->setTitle(m_result->title());
  present(m_resultPanel);
}

// The one place where engine state reaches the widgets. It runs on each reported change, so every
// step has to bear being repeated with the same state.
void CatchGameView::engineChanged() {
  const CatchState& state = m_engine->state();
  m_playArea->setState(playAreaStateOf(*m_engine));
  if (state.target && state.targetState == TargetState::Caught) {
    // The catch bursts at the rabbit's paws, twice as many while a milestone shows.
    m_playArea->setBurst(GameBurst{state.target->id, state.target->lane, kBurstHeight,
                                   m_engine->milestone() ? kMilestoneParticles : kParticles,
                                   gameColour(m_context.palette, CatchColour::Sun)});
  }
  m_hud->showRound(*m_engine);
  m_aids->setCue({m_engine->currentHint(), m_engine->pressedCode(), m_engine->pressFeedback()});
  // Frames run only while a target is really falling; a pause, a catch or the end of the round
  // stops them.
  m_fall->follow(state.phase == RoundPhase::Playing && state.target &&
                 state.targetState == TargetState::Falling);
  // Outside a round the engine can still report changes, and these must not replace the
  // introduction or the settings.
  if (m_panel == Panel::Round) refreshPanel();
}

void CatchGameView::roundComplete(const CatchResult& result, const course::KeyStatsMap& keyStats) {
  // Works for both kinds of result because each has a stars member; a new kind would need one too.
  m_lastStars = std::visit([](const auto& r) { return r.stars; }, result);
  m_save.recordRound(result);
  m_learning.recordKeyStats(keyStats);
  // Read back after recording, because "again" and the overlay's restart do not set the bests
  // themselves. The next round then competes with the score just stored.
  m_engine->setBests(bests());
}

bool CatchGameView::handleKey(const input::KeyEvent& key) {
  // While another panel is up, its own controls get the keys. Returning false means that the key
  // was not used here.
  if (m_panel != Panel::Round || !isVisible()) return false;
  const RoundPhase phase = m_engine->state().phase;
  if (key.key == QStringLiteral("Escape")) {
    // Escape counts as used in every phase of a round, even when there is nothing to pause or
    // resume.
    pauseOrResume();
    return true;
  }
  if (phase != RoundPhase::Playing) return false;
  const std::optional<input::TypingAction> action = input::keyToAction(key);
  // Only actions that type a character reach the engine; the rest are left to others.
  if (!action || action->kind != input::TypingAction::Kind::Character) return false;
  m_engine->handleKey(action->character);
  return true;
}

// Does nothing when the round is neither playing nor paused, so Escape on a finished round changes
// nothing.
void CatchGameView::pauseOrResume() {
  const RoundPhase phase = m_engine->state().phase;
  if (phase == RoundPhase::Playing)
    m_engine->pause();
  else if (phase == RoundPhase::Paused)
    m_engine->resume();
}

void CatchGameView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The view may be shown more than once. Qt keeps a single entry when the same filter is
  // installed again, so events do not arrive twice.
  if (QWidget* top = window()) top->installEventFilter(this);
  // The view now counts as visible, so the panel noted by the constructor, or since, can open.
  refreshPanel();
}

void CatchGameView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A panel left open on a page that is going would keep the focus from the next one. Closed
  // once the hiding is over, and only if the game stayed hidden: closing a panel while its
  // page is still being put together leaves screen readers holding parts that went.
  QTimer::singleShot(0, this, [this] {
    // The timer is tied to this view, so it does not fire once the view is destroyed.
    if (!isVisible()) present(nullptr);
  });
  // The round pauses at once, without waiting for the panels to be closed by the timer.
  m_engine->pause();
}

bool CatchGameView::eventFilter(QObject* watched, QEvent* event) {
  // A hidden or minimised window pauses the round, as if the player had pressed Escape.
  if (watched == window() &&
      (event->type() == QEvent::Hide ||
       (event->type() == QEvent::WindowStateChange && window()->isMinimized())))
    m_engine->pause();
  // The event is only observed, not used up, so the window still handles it as usual.
  return QWidget::eventFilter(watched, event);
}

}  // namespace keystrel::games::ui
