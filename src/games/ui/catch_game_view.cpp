#include "games/ui/catch_game_view.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWindow>

#include "course/weak_keys.h"
#include "games/catch_screen_texts.h"
#include "games/game_sound.h"
#include "games/ui/catch_hud.h"
#include "games/ui/catch_level_intro.h"
#include "games/ui/catch_panel_layer.h"
#include "games/ui/catch_play_area.h"
#include "games/ui/catch_result_view.h"
#include "games/ui/rabbit_figure.h"
#include "input/key_conversion.h"
#include "keyboard/ui/practice_aids_panel.h"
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

}  // namespace

// Display frames while a target falls: the engine's fall clock reads them, and the garden
// follows its progress.
class CatchGameView::FallFrames : public shell::ui::Animation {
 public:
  FallFrames(shell::ui::Motion& motion, CatchGameView& view) : Animation(motion), m_view(view) {}
  void follow(bool falling) {
    if (falling == m_running) return;
    m_running = falling;
    if (falling)
      run();
    else
      halt();
  }

 private:
  void advance(qint64) override {
    m_view.m_engine->tick();
    m_view.m_playArea->setProgress(m_view.m_engine->fallProgress());
  }
  qint64 nextFrameInMs(qint64) const override { return shell::ui::Motion::kFrameMs; }
  void settle() override {}

  CatchGameView& m_view;
  bool m_running = false;
};

CatchGameView::CatchGameView(shell::ui::AppContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_save(context.records, context.wallClock)
    , m_learning(context.records, context.wallClock)
    , m_soundSwitch(context.records, context.wallClock)
    , m_sounds(new sounds::SwitchedSoundPlayer(sounds::gameSounds(), context.sounds,
                                               context.records, context.wallClock, this))
    , m_hud(new CatchHud(context.palette, context.motion, this))
    , m_stage(new QWidget(this))
    , m_playArea(new CatchPlayArea(
          context.palette, context.motion,
          [this]() -> const keyboard::KeyboardLayout& { return layout(); }, m_stage))
    , m_aids(new keyboard::ui::PracticeAidsPanel(context, m_stage))
    , m_layer(new CatchPanelLayer(context.palette, m_stage))
    , m_later(context.timers) {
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

  m_intro = makeIntro();
  m_levelIntro = new CatchLevelIntro(context.palette, context.motion, m_layer);
  m_challenge = new QWidget(m_layer);
  m_pause = makePause();
  m_result = new CatchResultView(context.palette, m_layer);
  for (QWidget* panel : {m_intro, static_cast<QWidget*>(m_levelIntro), m_challenge, m_pause,
                         static_cast<QWidget*>(m_result)})
    m_layer->addPanel(panel);

  connect(m_hud, &CatchHud::backToPlay, this, &CatchGameView::leave);
  connect(m_hud, &CatchHud::pauseClicked, this, [this] {
    playButton();
    m_engine->pause();
  });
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
  connect(m_result, &CatchResultView::again, this, [this] {
    playButton();
    m_engine->restart();
    showPanel(Panel::Round);
  });
  connect(m_result, &CatchResultView::next, this, [this] {
    playButton();
    if (m_engine->state().session &&
        std::holds_alternative<CatchChallengeSession>(*m_engine->state().session)) {
      showPanel(Panel::Challenge);
      return;
    }
    if (const CatchLevel* next = nextCatchLevel(m_levelId)) openLevelIntro(next->id);
  });
  connect(m_result, &CatchResultView::backToPlay, this, &CatchGameView::leave);

  shell::ui::WindowKeys::listen(
      *this, [this](const input::KeyEvent& key, input::KeyFocus) { return handleKey(key); });

  m_levelId = openingCatchLevel(*m_save.save());
  m_hud->showLevel(*catchLevelById(m_levelId));
  if (m_save.save()->introSeen)
    openLevelIntro(m_levelId);
  else
    showPanel(Panel::Intro);
}

CatchGameView::~CatchGameView() {
  // The engine's callbacks reach into the widgets: it goes first.
  m_fall.reset();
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

CatchPool CatchGameView::currentPool() const {
  return catchLevelPool(*catchLevelById(m_levelId), weakKeys(), layout());
}

QWidget* CatchGameView::shownPanel() const {
  return m_layer->shownPanel();
}

QWidget* CatchGameView::makeIntro() {
  const shell::ui::Palette& palette = m_context.palette;
  auto* panel = new QWidget(m_layer);
  auto* column = new QVBoxLayout(panel);
  column->setSpacing(shell::ui::kSpace3);
  auto* rabbit = new RabbitFigure(palette, m_context.motion, RabbitMood::Happy, panel);
  rabbit->setFixedSize(kIntroRabbitPx, kIntroRabbitPx);
  column->addWidget(rabbit, 0, Qt::AlignHCenter);
  auto* title = new shell::ui::HeadingLabel(QStringLiteral("Meet your typing buddy"), 2, panel);
  shell::ui::applyTextStyle(title, palette, shell::ui::kHeadingText);
  column->addWidget(title);
  column->addWidget(shell::ui::wrappedLabel(
      QStringLiteral("Letters fall from the sky. Press the right key before one reaches the "
                     "ground, and the rabbit catches it."),
      palette, shell::ui::kMutedText, panel));
  column->addWidget(shell::ui::wrappedLabel(
      QStringLiteral("The keyboard and the hands below show you which finger to use."), palette,
      shell::ui::kMutedText, panel));
  auto* play = new Button(palette, QStringLiteral("Let’s play"), shell::ui::kPrimaryButton,
                          shell::ui::kLargeButton, panel);
  play->setIconName(QStringLiteral("play"));
  column->addWidget(play);
  connect(play, &Button::clicked, this, [this] {
    playButton();
    m_save.markIntroSeen();
    openLevelIntro(m_levelId);
  });
  return panel;
}

QWidget* CatchGameView::makePause() {
  const shell::ui::Palette& palette = m_context.palette;
  auto* panel = new QWidget(m_layer);
  auto* column = new QVBoxLayout(panel);
  column->setSpacing(shell::ui::kSpace3);
  auto* title = new shell::ui::HeadingLabel(QStringLiteral("Paused"), 2, panel);
  shell::ui::applyTextStyle(title, palette, shell::ui::kHeadingText);
  column->addWidget(title);
  column->addWidget(shell::ui::wrappedLabel(QStringLiteral("The target is waiting where it was."),
                                            palette, shell::ui::kMutedText, panel));
  auto* resume = new Button(palette, QStringLiteral("Resume"), shell::ui::kPrimaryButton,
                            shell::ui::kStandardButton, panel);
  resume->setIconName(QStringLiteral("play"));
  auto* restart = new Button(palette, QStringLiteral("Restart round"), shell::ui::kOutlineButton,
                             shell::ui::kStandardButton, panel);
  restart->setIconName(QStringLiteral("rotate-ccw"));
  restart->setObjectName(QStringLiteral("restart"));
  auto* finish = new Button(palette, QStringLiteral("Finish and see result"),
                            shell::ui::kOutlineButton, shell::ui::kStandardButton, panel);
  finish->setObjectName(QStringLiteral("finish"));
  auto* exit = new Button(palette, QStringLiteral("Exit to Play"), shell::ui::kGhostButton,
                          shell::ui::kStandardButton, panel);
  for (Button* button : {resume, restart, finish, exit})
    column->addWidget(button);
  connect(resume, &Button::clicked, this, [this] {
    playButton();
    m_engine->resume();
  });
  connect(restart, &Button::clicked, this, [this] {
    playButton();
    m_engine->restart();
  });
  connect(finish, &Button::clicked, this, [this] {
    playButton();
    m_engine->finish();
  });
  connect(exit, &Button::clicked, this, &CatchGameView::leave);
  return panel;
}

void CatchGameView::playButton() {
  m_sounds->play(QString(gameSoundName(GameSound::Button)));
}

void CatchGameView::toggleSound() {
  const bool on = !m_soundSwitch.value()->on;
  m_soundSwitch.update([on](sounds::SoundSwitch& sound) { sound.on = on; });
  if (on) m_later.start(kSoundOnButtonMs, [this] { playButton(); });
}

void CatchGameView::openLevelIntro(int levelId) {
  m_levelId = catchLevelById(levelId) ? levelId : 1;
  m_levelIntro->show(*catchLevelById(m_levelId), currentPool(), *m_save.save(), layout());
  m_hud->showLevel(*catchLevelById(m_levelId));
  showPanel(Panel::LevelIntro);
}

void CatchGameView::startLevel() {
  const CatchLevel& level = *catchLevelById(m_levelId);
  m_engine->setBests(bests());
  m_engine->start(CatchLevelSession{level, currentPool().texts, m_save.save()->mode});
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

void CatchGameView::refreshPanel() {
  switch (m_panel) {
    case Panel::Intro:
      m_layer->showPanel(m_intro);
      return;
    case Panel::LevelIntro:
      m_layer->showPanel(m_levelIntro, CatchPanelLayer::Width::Large);
      return;
    case Panel::Challenge:
      m_layer->showPanel(m_challenge, CatchPanelLayer::Width::Large);
      return;
    case Panel::Round:
      break;
  }
  const RoundPhase phase = m_engine->state().phase;
  if (phase == RoundPhase::Paused) {
    const bool challenge =
        m_engine->state().session &&
        std::holds_alternative<CatchChallengeSession>(*m_engine->state().session);
    m_pause->findChild<Button*>(QStringLiteral("finish"))->setVisible(challenge);
    m_pause->findChild<Button*>(QStringLiteral("restart"))
        ->setText(challenge ? QStringLiteral("Restart challenge")
                            : QStringLiteral("Restart round"));
    m_layer->showPanel(m_pause);
  } else if (phase == RoundPhase::Complete) {
    showResult();
  } else {
    m_layer->showPanel(nullptr);
  }
}

void CatchGameView::showResult() {
  const std::optional<CatchResult>& result = m_engine->state().result;
  if (!result) return;
  if (const auto* level = std::get_if<CatchLevelResult>(&*result)) {
    const bool hasNext = nextCatchLevel(level->levelId) != nullptr;
    m_result->showLevelResult(*level, catchLevelById(level->levelId)->roundLength, hasNext,
                              isNextCatchLevelOpen(level->levelId, *m_save.save(), m_lastStars));
  } else {
    m_result->showChallengeResult(std::get<CatchChallengeResult>(*result));
  }
  m_layer->showPanel(m_result);
}

void CatchGameView::engineChanged() {
  const CatchState& state = m_engine->state();
  m_playArea->setState(playAreaStateOf(*m_engine));
  m_hud->showRound(*m_engine);
  m_aids->setCue({m_engine->currentHint(), state.pressedCode, state.pressFeedback});
  m_fall->follow(state.phase == RoundPhase::Playing && state.target &&
                 state.targetState == TargetState::Falling);
  if (m_panel == Panel::Round) refreshPanel();
}

void CatchGameView::roundComplete(const CatchResult& result, const course::KeyStatsMap& keyStats) {
  m_lastStars = std::visit([](const auto& r) { return r.stars; }, result);
  m_save.recordRound(result);
  m_learning.recordKeyStats(keyStats);
  m_engine->setBests(bests());
}

bool CatchGameView::handleKey(const input::KeyEvent& key) {
  if (m_panel != Panel::Round || !isVisible()) return false;
  const RoundPhase phase = m_engine->state().phase;
  if (key.key == QStringLiteral("Escape")) {
    pauseOrResume();
    return true;
  }
  if (phase != RoundPhase::Playing) return false;
  const std::optional<input::TypingAction> action = input::keyToAction(key);
  if (!action || action->kind != input::TypingAction::Kind::Character) return false;
  m_engine->handleKey(action->character);
  return true;
}

void CatchGameView::pauseOrResume() {
  const RoundPhase phase = m_engine->state().phase;
  if (phase == RoundPhase::Playing)
    m_engine->pause();
  else if (phase == RoundPhase::Paused)
    m_engine->resume();
}

void CatchGameView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (QWidget* top = window()) top->installEventFilter(this);
}

void CatchGameView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  m_engine->pause();
}

bool CatchGameView::eventFilter(QObject* watched, QEvent* event) {
  // A hidden or minimised window pauses the round, as if the player had pressed Escape.
  if (watched == window() &&
      (event->type() == QEvent::Hide ||
       (event->type() == QEvent::WindowStateChange && window()->isMinimized())))
    m_engine->pause();
  return QWidget::eventFilter(watched, event);
}

}  // namespace keystrel::games::ui
