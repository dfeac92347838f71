/*
 * Connects the rocket engine to the screen around it. Keys reach pressKey() and go on to the
 * engine; the engine reports changes to refresh(), which updates the HUD, the play area and the
 * practice aids. m_screen tells whether the launch panel, the challenge settings or a flight has
 * the stage, and only during a flight do panels follow the engine's phase. setPanel() swaps the
 * current panel for the next. When a flight ends, finished() records the result and the key
 * statistics, and the result panels lead to another start or back to the launch panel.
 */
#include "games/ui/rocket_game.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "course/learning_record_value.h"
#include "course/ui/star_rating.h"
#include "games/rocket_panel_texts.h"
#include "games/rocket_save_value.h"
#include "games/rocket_view.h"
#include "games/ui/challenge_settings_panel.h"
#include "games/ui/game_panel.h"
#include "games/ui/hud_timer.h"
#include "games/ui/pause_overlay.h"
#include "games/ui/result_tile.h"
#include "games/ui/rocket_hud.h"
#include "games/ui/rocket_play_area.h"
#include "games/ui/sound_toggle.h"
#include "games/ui/streak_badge.h"
#include "input/key_conversion.h"
#include "keyboard/character_targets.h"
#include "keyboard/key_label.h"
#include "keyboard/ui/key_cap.h"
#include "keyboard/ui/practice_aids_panel.h"
#include "shell/interface_preferences.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/card.h"
#include "shell/ui/controls/badge.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/radio_button.h"
#include "shell/ui/controls/radio_group.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/flow_layout.h"
#include "shell/ui/line_icon.h"
#include "shell/ui/palette.h"
#include "shell/ui/window_keys.h"
#include "sounds/sound_catalogue.h"
#include "sounds/sound_switch.h"
#include "sounds/switched_sound_player.h"

namespace keystrel::games::ui {
namespace {

using namespace shell::ui;

// The play area may be between 13 × 16 = 208 and 36 × 16 = 576 pixels high.
constexpr int kLeastAreaHeight = 13 * 16;
constexpr int kMostAreaHeight = 36 * 16;
// Turning sound on clicks a moment later, once the switch has taken.
constexpr qint64 kSoundOnClickMs = 150;

// An unknown id falls back to the first stage, so callers need no null test. This relies on
// rocketStages() not being empty.
const RocketStage& stageOrFirst(int id) {
  const RocketStage* stage = rocketStageById(id);
  return stage ? *stage : rocketStages().first();
}

QLabel* textLabel(const Palette& palette, const QString& text, const TextStyle& style,
                  QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  applyTextStyle(label, palette, style);
  return label;
}

// The figures of a result: six to a row where they fit, fewer rows when narrow.
QWidget* resultTiles(const Palette& palette, const QList<ResultTile>& figures, QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* flow = new FlowLayout(box, kSpace2, kSpace2, FlowLayout::Widths::EqualColumns);
  // The tiles are parented to `box` and go with it when the panel is deleted.
  for (const ResultTile& figure : figures)
    flow->addWidget(new ResultTileCard(palette, figure, box));
  return box;
}

Button* panelButton(const Palette& palette, const QString& text, const ButtonLook& look,
                    QWidget* parent) {
  return new Button(palette, text, look, kStandardButton, parent);
}

// An icon and a few words over a panel's title.
QWidget* eyebrow(const Palette& palette, const QString& icon, const QString& text,
                 QWidget* parent) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kSpace1_5);
  layout->addWidget(lineIconLabel(palette, icon, shell::ColourRole::MutedForeground, 14, row));
  layout->addWidget(textLabel(palette, text, kHintText, row));
  layout->addStretch(1);
  return row;
}

}  // namespace

// The engine has to exist before the handlers are connected and refresh() first runs, because
// refresh() and pressKey() use it without a null test. The play area, the aids and the HUD must be
// there by then too, as refresh() writes to them.
RocketGame::RocketGame(AppContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_save(new RocketSaveValue(context.records, context.wallClock, this))
    , m_learning(new course::LearningRecordValue(context.records, context.wallClock, this))
    , m_sounds(new sounds::SwitchedSoundPlayer(sounds::gameSounds(), context.sounds,
                                               context.records, context.wallClock, this))
    , m_soundSwitch(new sounds::SoundSwitchValue(context.records, context.wallClock, this))
    , m_later(context.timers)
    , m_hud(new RocketHud(context.palette, context.motion, this))
    , m_stage(new QWidget(this)) {
  // Made inside their parents: a widget made on its own would be a window for a moment.
  auto* flight = new QWidget(m_stage);
  m_area = new RocketPlayArea(context.palette, context.motion, flight);
  m_aids = new keyboard::ui::PracticeAidsPanel(context, flight);
  // The layout is passed as a function, so the engine can ask for the one in force instead of
  // holding on to the one chosen when the game was made.
  m_engine = std::make_unique<RocketEngine>(
      GameServices{context.clock, context.timers, context.random,
                   [&context]() -> const keyboard::KeyboardLayout& {
                     return context.preferences.currentLayout();
                   }},
      bests(), [this](GameSound sound) { playSound(sound); },
      [this](const RocketResult& result, const course::KeyStatsMap& keyStats) {
        finished(result, keyStats);
      });
  m_engine->setOnChanged([this] { refresh(); });
  m_selectedStage = openingRocketStage(*m_save->save());

  // The area takes the focus on a click but is not a stop for the Tab key.
  m_area->setFocusPolicy(Qt::ClickFocus);
  m_area->setMinimumHeight(kLeastAreaHeight);
  m_area->setMaximumHeight(kMostAreaHeight);
  auto* stageGrid = new QGridLayout(m_stage);
  stageGrid->setContentsMargins(0, 0, 0, 0);
  auto* flightColumn = new QVBoxLayout(flight);
  flightColumn->setContentsMargins(0, 0, 0, 0);
  flightColumn->setSpacing(kSpace4);
  flightColumn->addWidget(m_area);
  flightColumn->addWidget(m_aids);
  stageGrid->addWidget(flight, 0, 0);

  auto* column = new QVBoxLayout(this);
  // Room for the focus rings of the controls at the edges.
  column->setContentsMargins(kSpace1, kSpace1, kSpace1, kSpace1);
  column->setSpacing(kSpace4);
  column->addWidget(m_hud);
  column->addWidget(m_stage);

  m_streak = new StreakBadge(context.palette, context.motion, rocketMilestoneText, m_hud);
  m_timer = new HudTimer(context.palette, context.timers, m_hud);
  // Hidden until refresh() finds a challenge; a stage flight has no use for it.
  m_timer->hide();
  m_hud->addFigure(m_timer);
  m_hud->addFigure(m_streak);
  connect(m_hud->playButton(), &QAbstractButton::clicked, this,
          [this] { m_context.navigation.navigate(shell::ScreenId::Play); });
  connect(m_hud->pauseButton(), &QAbstractButton::clicked, this, [this] {
    playButton();
    m_engine->pause();
  });
  WindowKeys::listen(*this,
                     [this](const input::KeyEvent& key, input::KeyFocus) { return pressKey(key); });
  // Hints, pools and key labels depend on the layout. This redraws the flight's view; an open
  // launch panel keeps the caps it was built with until it is built again.
  connect(&context.preferences, &shell::InterfacePreferencesValue::layoutChanged, this,
          [this] { refresh(); });
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { showFocusInPanel(now); });

  // The launch panel opens once the stage is laid out in the window (see showEvent).
  refresh();
}

RocketGame::~RocketGame() {
  // A closing panel gives the focus back while the children go: by then this is no longer a
  // game to show it in.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  // The engine's callbacks reach into the widgets: it goes first.
  m_engine.reset();
}

// Reads the save afresh on each call, so calling it after recordFlight() picks up what that flight
// changed.
RocketEngine::Bests RocketGame::bests() const {
  const std::shared_ptr<const RocketSave> save = m_save->save();
  return {save->bestScore, save->challengeBest};
}

QStringList RocketGame::weakKeyCharacters() const {
  QStringList keys;
  for (const course::WeakKey& weak : m_learning->weakKeys())
    keys.append(weak.key);
  return keys;
}

// Pools are worked out at the start of a flight from the weak keys and the layout of that moment,
// and the mode comes from the save, where the launch panel's switch puts it.
RocketStageSession RocketGame::stageSession(const RocketStage& stage) const {
  const RocketPools pools =
      rocketStagePools(stage, weakKeyCharacters(), m_context.preferences.currentLayout());
  return {stage, m_save->save()->mode, pools.letters, pools.words};
}

void RocketGame::playSound(GameSound sound) {
  m_sounds->play(QString(gameSoundName(sound)));
}

void RocketGame::playButton() {
  playSound(GameSound::Button);
}

void RocketGame::selectStage(int stageId) {
  const RocketStage* stage = rocketStageById(stageId);
  // Unknown and locked stages are ignored here as well as on the buttons, so m_selectedStage does
  // not change to a stage the player cannot fly.
  if (!stage || !m_save->save()->isStageUnlocked(stageId)) return;
  m_selectedStage = stageId;
  // Rebuilding the panel is how the highlighted button, the sample keys and the note follow the
  // selection. Elsewhere the new choice just waits for the next launch panel.
  if (m_screen == PanelScreen::Launch) showLaunch();
}

void RocketGame::launchStage() {
  // Set before start(): refresh() changes panels only in the Flight screen, so a change reported
  // during the start could otherwise leave the launch panel open.
  m_screen = PanelScreen::Flight;
  m_engine->setBests(bests());
  m_engine->start(stageSession(stageOrFirst(m_selectedStage)));
}

void RocketGame::startChallenge() {
  m_screen = PanelScreen::Flight;
  m_engine->setBests(bests());
  // The settings come from the save, which the settings panel updates as the player changes them,
  // so nothing has to be passed in from the panel.
  m_engine->start(RocketChallengeSession{m_save->save()->challengeSettings, weakKeyCharacters()});
}

void RocketGame::showLaunch() {
  m_screen = PanelScreen::Launch;
  // Runs after m_screen is set, so refresh() updates the scenery for the selected stage but leaves
  // the panel to the next line.
  refresh();
  setPanel(buildLaunchPanel());
}

void RocketGame::showChallengeSettings() {
  m_screen = PanelScreen::Challenge;
  refresh();
  setPanel(buildChallengePanel());
}

// Returns true when the key was used here. Keys outside a flight are left alone, so panels and
// their buttons can have them.
bool RocketGame::pressKey(const input::KeyEvent& key) {
  if (m_screen != PanelScreen::Flight) return false;
  const FlightPhase phase = m_engine->state().phase;
  // Escape counts as used in every phase of a flight, but it acts only while playing or paused;
  // during the countdown it does nothing.
  if (key.key == QLatin1String("Escape")) {
    if (phase == FlightPhase::Playing || phase == FlightPhase::Paused) togglePause();
    return true;
  }
  if (phase != FlightPhase::Playing) return false;
  const std::optional<input::TypingAction> action = input::keyToAction(key);
  // Anything that does not type a character is left unused. A character counts as used whether or
  // not it is the expected one; judging it is the engine's part.
  if (!action || action->kind != input::TypingAction::Kind::Character) return false;
  m_engine->handleKey(action->character);
  return true;
}

// Acts in two phases only, so a countdown or a finished flight is not disturbed.
void RocketGame::togglePause() {
  if (m_engine->state().phase == FlightPhase::Playing)
    m_engine->pause();
  else if (m_engine->state().phase == FlightPhase::Paused)
    m_engine->resume();
}

void RocketGame::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The first showing builds the launch panel. Later ones find m_panel set and reopen it, since
  // hideEvent() dismissed it without deleting it.
  if (!m_panel && m_screen == PanelScreen::Launch)
    showLaunch();
  else if (m_panel && !m_panel->isOpen())
    m_panel->open();
  QWidget* top = window();
  // The widget may be shown in a different window later, so the filter moves along with it; in the
  // same window there is nothing to do.
  if (top == m_watchedWindow) return;
  if (m_watchedWindow) m_watchedWindow->removeEventFilter(this);
  m_watchedWindow = top;
  top->installEventFilter(this);
}

bool RocketGame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_watchedWindow) {
    // Minimising arrives as a general change of window state, so the window is asked whether it is
    // minimised now. Restoring raises the same event and is passed over.
    const bool minimised =
        event->type() == QEvent::WindowStateChange && m_watchedWindow->isMinimized();
    if (minimised || event->type() == QEvent::Hide) pauseForHiddenWindow();
  }
  // The window's events are only observed; the base class's answer is returned, so they still
  // reach the window.
  return QWidget::eventFilter(watched, event);
}

// Pauses but leaves resuming to the player: when the window comes back, the pause panel is
// waiting. Phases other than Playing are left as they are.
void RocketGame::pauseForHiddenWindow() {
  if (m_engine->state().phase == FlightPhase::Playing) m_engine->pause();
}

void RocketGame::finished(const RocketResult& result, const course::KeyStatsMap& keyStats) {
  // Taken before the flight is recorded, because buildStageResultPanel() passes isNextStageOpen()
  // the save as it stood before this result.
  m_saveBeforeResult = m_save->save();
  m_save->recordFlight(result);
  m_learning->recordKeyStats(keyStats);
  // Has to follow recordFlight(), or the engine would go on comparing with the bests from before
  // this flight.
  m_engine->setBests(bests());
}

// Brings all the widgets in line with the engine's state. It runs on every change the engine
// reports and also outside a flight, so it has to cope with a missing session, countdown or
// result.
void RocketGame::refresh() {
  const RocketState& state = m_engine->state();
  const RocketStage& selected = stageOrFirst(m_selectedStage);
  const keyboard::KeyboardLayout& layout = m_context.preferences.currentLayout();
  m_hud->showState(state, selected);
  m_streak->setStreak(state.stats.streak, m_engine->milestone());
  // Null both for a stage flight and when there is no session yet; the timer and its rail are for
  // challenges only.
  const RocketChallengeSession* challenge =
      state.session ? std::get_if<RocketChallengeSession>(&*state.session) : nullptr;
  m_timer->setVisible(challenge != nullptr);
  if (!challenge) {
    // Detaches the timer from the rail and empties it, so nothing is left over from an earlier
    // challenge.
    m_timer->setRail(nullptr);
    m_hud->rail()->setFilled(std::nullopt);
  }
  // The timer gets its duration and its source of elapsed time during the countdown, before play
  // begins. Later refreshes leave them alone and only start or stop it through setPlaying().
  if (challenge && state.phase == FlightPhase::Countdown) {
    m_timer->setRail(m_hud->rail());
    m_timer->setSession(challenge->settings.durationSeconds,
                        [this] { return m_engine->elapsedMs(); });
  }
  m_timer->setPlaying(state.phase == FlightPhase::Playing);

  RocketPlayInputs inputs;
  inputs.theme = rocketScenery(state, selected);
  inputs.running = state.phase == FlightPhase::Playing;
  inputs.pace = rocketPace(state, selected);
  inputs.target = state.target;
  inputs.cursor = state.cursor;
  inputs.hint = m_engine->currentHint();
  inputs.pulse = state.pulse;
  inputs.checkpoint = state.checkpoint;
  inputs.journey = rocketJourney(state);
  inputs.announcement = rocketAnnouncement(state, m_engine->milestone());
  // A countdown of 3 shows "3" and 0 shows "Launch!"; with no countdown the text stays empty.
  if (state.countdown)
    inputs.countdown =
        *state.countdown == 0 ? QStringLiteral("Launch!") : QString::number(*state.countdown);
  inputs.layout = &layout;
  const bool flying = state.phase == FlightPhase::Playing || state.phase == FlightPhase::Paused;
  // A paused flight keeps its burst, so pausing does not change the inputs for it. Before the
  // first target is counted there is nothing to celebrate and the burst is left unset.
  if (flying && state.stats.targets > 0) {
    inputs.burst = GameBurst{state.stats.targets, 0.5, 0.32, m_engine->milestone() ? 14 : 9,
                             m_context.palette.color(shell::ColourRole::Star)};
  }
  m_area->setInputs(inputs);
  m_aids->setCue({inputs.hint, m_engine->pressedCode(), m_engine->pressFeedback()});

  // Compared with the phase shown last, so a panel is built once when the phase changes and not
  // again on each key press. Going from Complete to Countdown, for example, is what closes the
  // result panel after "Play again".
  if (m_screen == PanelScreen::Flight && state.phase != m_shownPhase) refreshPanel();
  m_shownPhase = state.phase;
}

void RocketGame::refreshPanel() {
  const RocketState& state = m_engine->state();
  switch (state.phase) {
    case FlightPhase::Paused:
      setPanel(buildPausePanel());
      break;
    case FlightPhase::Complete:
      // Without a result there is nothing to show, so the current panel stays.
      if (!state.result) break;
      // The result holds one of two kinds. What is not a stage result is taken as a challenge
      // result, and std::get would throw if a third kind were added without a case here.
      if (const auto* stage = std::get_if<RocketStageResult>(&*state.result))
        setPanel(buildStageResultPanel(*stage));
      else
        setPanel(buildChallengeResultPanel(std::get<RocketChallengeResult>(*state.result)));
      break;
    // The remaining phases, countdown and playing among them, leave the stage clear.
    default:
      setPanel(nullptr);
      break;
  }
}

// Dismisses and replaces the current panel; null just clears the stage. Takes responsibility for
// deleting the old panel.
void RocketGame::setPanel(GamePanel* panel) {
  if (m_panel) {
    m_panel->dismiss();
    // Deletion waits for the event loop because this call often comes from a button inside the old
    // panel, whose click is still being handled.
    m_panel->deleteLater();
  }
  m_panel = panel;
  if (panel) panel->open();
}

void RocketGame::showFocusInPanel(QWidget* focus) {
  // The control the focus moved to comes into view, as it would in any scrolling page.
  // The page around it may scroll too, so every scrolling area above it is asked.
  if (!m_panel || !focus || !m_panel->isAncestorOf(focus)) return;
  for (QWidget* above = focus->parentWidget(); above; above = above->parentWidget()) {
    // The walk goes on after a match, so a scroll area nested in another is handled along with the
    // outer one.
    if (auto* scroll = qobject_cast<QScrollArea*>(above))
      scroll->ensureWidgetVisible(focus, kSpace3, kSpace3);
  }
}

void RocketGame::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A panel left open would hold the window's focus on a screen no longer shown.
  if (m_panel && m_panel->isOpen()) m_panel->dismiss();
}

GamePanel* RocketGame::makePanel(GamePanelSize size, const QString& title) {
  return new GamePanel(m_context.palette, m_context.motion, *this, *m_stage, size, title);
}

void RocketGame::toggleSound() {
  // Turns the stored value round; the buttons that show it are set by the callers afterwards.
  const bool on = !m_soundSwitch->value()->on;
  m_soundSwitch->update([on](sounds::SoundSwitch& sound) { sound.on = on; });
  // The switch's own click is heard once sound is on again.
  if (on) m_later.start(kSoundOnClickMs, [this] { playButton(); });
}

SoundToggle* RocketGame::soundToggle(QWidget* parent) {
  auto* toggle = new SoundToggle(m_context.palette, parent);
  toggle->setSoundOn(m_soundSwitch->value()->on);
  connect(toggle, &SoundToggle::toggleRequested, this, [this, toggle] {
    toggleSound();
    // Read back from the switch after the change, so the button shows what was stored and not what
    // was asked for.
    toggle->setSoundOn(m_soundSwitch->value()->on);
  });
  return toggle;
}

// Builds the panel for the selected stage from scratch. Choosing another stage makes a new panel
// through selectStage(), so the content here need not follow the selection; only the mode hint
// changes in place.
GamePanel* RocketGame::buildLaunchPanel() {
  const Palette& palette = m_context.palette;
  const std::shared_ptr<const RocketSave> save = m_save->save();
  const RocketStage& stage = stageOrFirst(m_selectedStage);
  // The same pools a launch would use, so the sample and the note describe what this stage would
  // give the player now.
  const RocketPools pools =
      rocketStagePools(stage, weakKeyCharacters(), m_context.preferences.currentLayout());
  GamePanel* panel = makePanel(GamePanelSize::Large, stage.name);
  auto* frame = new QWidget(panel);
  auto* column = new QVBoxLayout(frame);
  // Room for the focus rings of the controls at the edges.
  column->setContentsMargins(kSpace1, kSpace1, kSpace1, kSpace1);
  panel->addAboveTitle(
      eyebrow(palette, QStringLiteral("rocket"), QStringLiteral("Stage %1").arg(stage.id), panel));
  auto* columns = new QHBoxLayout;
  columns->setSpacing(kSpace6);
  auto* main = new QVBoxLayout;
  main->setSpacing(kSpace2);
  main->addWidget(textLabel(palette, rocketStageNote(stage, pools.fallback), kMutedText, frame));
  main->addWidget(textLabel(palette, rocketDestinationLine(stage), kStrongText, frame));

  const RocketStageSample sample = rocketStageSample(stage, pools);
  auto* sampleBox = new QWidget(frame);
  auto* sampleRow = new FlowLayout(sampleBox, kSpace1_5, kSpace1_5);
  // Letter stages show key caps coloured by finger; the others show whole words. The accessible
  // name changes with them, as the box has no visible heading.
  if (sample.letters) {
    sampleBox->setAccessibleName(QStringLiteral("Keys in this stage"));
    const keyboard::KeyboardLayout& layout = m_context.preferences.currentLayout();
    for (const QString& letter : sample.items) {
      auto* cap = new keyboard::ui::KeyCap(palette, keyboard::keyLabel(letter, layout), sampleBox);
      cap->setTone(keyboard::ui::KeyCapTone::Lit);
      if (const auto target = keyboard::targetForCharacter(letter, layout))
        cap->setFinger(target->finger);
      sampleRow->addWidget(cap);
    }
    // Says how many keys the sample leaves out: 4 left out reads "and 4 more".
    if (sample.more > 0)
      sampleRow->addWidget(
          textLabel(palette, QStringLiteral("and %1 more").arg(sample.more), kHintText, sampleBox));
  } else {
    sampleBox->setAccessibleName(QStringLiteral("Example words"));
    for (const QString& word : sample.items)
      sampleRow->addWidget(textLabel(palette, word, kStrongText, sampleBox));
  }
  main->addWidget(sampleBox);

  for (const RocketStageRow& row : rocketStageRows()) {
    main->addWidget(textLabel(palette, row.label, kHintText, frame));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(kSpace1_5);
    for (int id : row.stageIds) {
      const RocketStage& each = stageOrFirst(id);
      auto* button =
          new Button(palette, QString::number(id),
                     id == m_selectedStage ? kSelectedButton : kOutlineButton, kSmallButton, frame);
      button->setAccessibleName(rocketStageButtonName(each, *save));
      const bool locked = !save->isStageUnlocked(id);
      // A locked stage stays visible with a lock, but its button cannot be pressed.
      button->setEnabled(!locked);
      if (locked) button->setIconName(QStringLiteral("lock"));
      connect(button, &QAbstractButton::clicked, this, [this, id] { selectStage(id); });
      buttons->addWidget(button);
    }
    buttons->addStretch(1);
    main->addLayout(buttons);
  }
  // The stage column and the side column share the width 3 to 2.
  columns->addLayout(main, 3);

  auto* side = new QVBoxLayout;
  side->setSpacing(kSpace3);
  auto* mode = new RadioGroup(
      palette, QStringLiteral("Mode"),
      {{QString(rocketModeId(RocketMode::Relaxed)), rocketModeName(RocketMode::Relaxed)},
       {QString(rocketModeId(RocketMode::Lives)), rocketModeName(RocketMode::Lives)}},
      Qt::Horizontal, frame, kSegment);
  // Set before valueChanged is connected, so showing the saved mode does not run the handler
  // below.
  mode->setValue(QString(rocketModeId(save->mode)));
  side->addWidget(textLabel(palette, QStringLiteral("Mode"), kHintText, frame));
  side->addWidget(mode);
  auto* hint = textLabel(palette, rocketModeHint(save->mode), kHintText, frame);
  side->addWidget(hint);
  connect(mode, &RadioGroup::valueChanged, this, [this, hint](const QString& value) {
    // Anything other than the Lives id is taken as Relaxed.
    const RocketMode chosen =
        value == rocketModeId(RocketMode::Lives) ? RocketMode::Lives : RocketMode::Relaxed;
    hint->setText(rocketModeHint(chosen));
    // Writes only a real change to the save. The launch then reads the mode from there, so it does
    // not have to be handed over by the button.
    if (chosen != m_save->save()->mode) m_save->setMode(chosen);
  });
  auto* launch = new Button(palette, QStringLiteral("Launch"), kPrimaryButton, kLargeButton, frame);
  launch->setIconName(QStringLiteral("rocket"));
  // The click sound comes before the launch, as it does before the other actions that start a
  // flight or change the panel.
  connect(launch, &QAbstractButton::clicked, this, [this] {
    playButton();
    launchStage();
  });
  side->addWidget(launch);
  side->addWidget(soundToggle(frame));
  side->addSpacing(kSpace3);
  side->addWidget(textLabel(palette, QStringLiteral("Challenge"), kStrongText, frame));
  side->addWidget(textLabel(palette,
                            QStringLiteral("Endless random practice. Fly as long as you like."),
                            kHintText, frame));
  auto* startChallenge =
      panelButton(palette, QStringLiteral("Start Challenge"), kOutlineButton, frame);
  connect(startChallenge, &QAbstractButton::clicked, this, [this] {
    playButton();
    showChallengeSettings();
  });
  side->addWidget(startChallenge);
  side->addStretch(1);
  columns->addLayout(side, 2);
  column->addLayout(columns);
  panel->addContent(frame);
  // Launch is what most visits want.
  panel->setInitialFocus(launch);
  return panel;
}

GamePanel* RocketGame::buildChallengePanel() {
  ChallengePanelTexts texts;
  texts.endlessDescription = QStringLiteral("Three lives");
  texts.endlessLabel = QStringLiteral("endless with three lives");
  texts.backLabel = QStringLiteral("Back to stages");
  auto* panel =
      new ChallengeSettingsPanel(m_context.palette, m_context.motion, *this, *m_stage, texts);
  // Counted when the panel is built; it is not updated while the panel is open.
  panel->setWeakKeyCount(static_cast<int>(m_learning->weakKeys().size()));
  // Filled in before settingsChanged is connected, so loading the saved settings does not write
  // them back.
  panel->setSettings(m_save->save()->challengeSettings);
  panel->setSoundOn(m_soundSwitch->value()->on);
  connect(panel, &ChallengeSettingsPanel::settingsChanged, this,
          [this](const ChallengeSettings& settings) { m_save->setChallengeSettings(settings); });
  connect(panel, &ChallengeSettingsPanel::startRequested, this, [this] {
    playButton();
    startChallenge();
  });
  connect(panel, &ChallengeSettingsPanel::backRequested, this, [this] {
    playButton();
    showLaunch();
  });
  connect(panel, &ChallengeSettingsPanel::soundToggleRequested, this, [this, panel] {
    toggleSound();
    panel->setSoundOn(m_soundSwitch->value()->on);
  });
  return panel;
}

GamePanel* RocketGame::buildPausePanel() {
  // Reads the session without testing for one, so this may be called only during a flight;
  // refreshPanel() does so for the Paused phase.
  const bool challenge = std::holds_alternative<RocketChallengeSession>(*m_engine->state().session);
  auto* pause = new PauseOverlay(m_context.palette, m_context.motion, *this, *m_stage);
  pause->setNote(QStringLiteral("The rocket is holding where it is."));
  // Only a challenge can be finished from the pause; a stage is resumed, restarted or left.
  pause->setOffersFinish(challenge);
  pause->setRestartLabel(challenge ? QStringLiteral("Restart challenge")
                                   : QStringLiteral("Restart stage"));
  pause->setExitLabel(QStringLiteral("Exit to Play"));
  connect(pause, &PauseOverlay::resumeRequested, this, [this] {
    playButton();
    // The panel is not closed here. Resuming changes the phase, and refresh() then clears the
    // stage; restarting works the same way.
    m_engine->resume();
  });
  connect(pause, &PauseOverlay::restartRequested, this, [this] {
    playButton();
    m_engine->restart();
  });
  connect(pause, &PauseOverlay::finishRequested, this, [this] {
    playButton();
    m_engine->finish();
  });
  connect(pause, &PauseOverlay::exitRequested, this,
          [this] { m_context.navigation.navigate(shell::ScreenId::Play); });
  // Escape resumes from here, as it paused.
  connect(pause, &GamePanel::escapePressed, this, [this] { togglePause(); });
  return pause;
}

// Called from refreshPanel() once a stage flight is complete. `result` is read while building and
// is not kept by the handlers.
GamePanel* RocketGame::buildStageResultPanel(const RocketStageResult& result) {
  const Palette& palette = m_context.palette;
  const RocketStage& stage = stageOrFirst(result.stageId);
  GamePanel* panel = makePanel(GamePanelSize::Large, stageResultTitle(result));
  panel->addAboveTitle(
      new course::ui::StarRating(palette, result.rating, course::ui::kStarRatingLg, panel));
  auto* frame = new QWidget(panel);
  auto* column = new QVBoxLayout(frame);
  // Room for the focus rings of the controls at the edges.
  column->setContentsMargins(kSpace1, kSpace1, kSpace1, kSpace1);
  column->addWidget(textLabel(palette, stageResultText(result, stage), kMutedText, frame));
  if (result.newBest)
    column->addWidget(new Badge(palette, QStringLiteral("New personal best"),
                                QStringLiteral("trophy"), kSuccessBadge, frame));
  column->addWidget(resultTiles(palette, stageResultTiles(result), frame));
  const QString note = stageResultNote(result);
  if (!note.isEmpty()) column->addWidget(textLabel(palette, note, kHintText, frame));

  auto* buttons = new QHBoxLayout;
  auto* again = panelButton(palette, QStringLiteral("Play again"), kPrimaryButton, frame);
  // The stage id is copied because `result` is part of the engine's state, which the next flight
  // replaces.
  connect(again, &QAbstractButton::clicked, this, [this, id = result.stageId] {
    playButton();
    // Points the selection at the stage just flown, since launchStage() flies whatever is
    // selected.
    m_selectedStage = id;
    launchStage();
  });
  buttons->addWidget(again);
  // The last stage has no successor and gets no "Next stage" button.
  if (const RocketStage* next = nextRocketStage(result.stageId)) {
    auto* nextButton = panelButton(palette, QStringLiteral("Next stage"), kOutlineButton, frame);
    // The save from before the flight is used when there is one; the current save stands in
    // otherwise.
    const RocketSave& before = m_saveBeforeResult ? *m_saveBeforeResult : *m_save->save();
    // A stage that is not open yet keeps its button, disabled. That is the check for this path,
    // because the handler sets m_selectedStage itself instead of going through selectStage().
    nextButton->setEnabled(isNextStageOpen(before, result));
    connect(nextButton, &QAbstractButton::clicked, this, [this, id = next->id] {
      playButton();
      m_selectedStage = id;
      launchStage();
    });
    buttons->addWidget(nextButton);
  }
  auto* choose = panelButton(palette, QStringLiteral("Choose stage"), kOutlineButton, frame);
  connect(choose, &QAbstractButton::clicked, this, [this] {
    playButton();
    showLaunch();
  });
  buttons->addWidget(choose);
  auto* back = panelButton(palette, QStringLiteral("Back to Play"), kGhostButton, frame);
  connect(back, &QAbstractButton::clicked, this,
          [this] { m_context.navigation.navigate(shell::ScreenId::Play); });
  buttons->addWidget(back);
  buttons->addStretch(1);
  column->addLayout(buttons);
  panel->addContent(frame);
  return panel;
}

// Called from refreshPanel() once a challenge is complete. Flying again takes its settings from
// the save and not from `result`.
GamePanel* RocketGame::buildChallengeResultPanel(const RocketChallengeResult& result) {
  const Palette& palette = m_context.palette;
  GamePanel* panel = makePanel(GamePanelSize::Large, challengeResultTitle(result));
  panel->addAboveTitle(
      new course::ui::StarRating(palette, result.rating, course::ui::kStarRatingLg, panel));
  auto* frame = new QWidget(panel);
  auto* column = new QVBoxLayout(frame);
  // Room for the focus rings of the controls at the edges.
  column->setContentsMargins(kSpace1, kSpace1, kSpace1, kSpace1);
  column->addWidget(textLabel(palette, challengeResultText(result), kMutedText, frame));
  const QStringList badges = challengeBestBadges(result);
  // Without new bests the box is left out altogether, so no empty, named group is announced.
  if (!badges.isEmpty()) {
    auto* box = new QWidget(frame);
    box->setAccessibleName(QStringLiteral("Personal bests"));
    auto* row = new FlowLayout(box, kSpace1_5, kSpace1_5);
    for (const QString& text : badges)
      row->addWidget(new Badge(palette, text, QStringLiteral("trophy"), kSuccessBadge, box));
    column->addWidget(box);
  }
  column->addWidget(resultTiles(palette, challengeResultTiles(result), frame));
  auto* note = new QHBoxLayout;
  note->setSpacing(kSpace1_5);
  note->addWidget(
      lineIconLabel(palette, QStringLiteral("star"), shell::ColourRole::Star, 16, frame), 0,
      Qt::AlignTop);
  // The note takes the remaining width and wraps there, while the star stays beside its first
  // line.
  note->addWidget(textLabel(palette, challengeResultNote(result), kHintText, frame), 1);
  column->addLayout(note);
  auto* buttons = new QHBoxLayout;
  auto* again = panelButton(palette, QStringLiteral("Fly again"), kPrimaryButton, frame);
  connect(again, &QAbstractButton::clicked, this, [this] {
    playButton();
    // Reads the settings and the weak keys again, so the new flight need not practise the same
    // keys as the last one.
    startChallenge();
  });
  auto* change = panelButton(palette, QStringLiteral("Change challenge"), kOutlineButton, frame);
  connect(change, &QAbstractButton::clicked, this, [this] {
    playButton();
    showChallengeSettings();
  });
  auto* back = panelButton(palette, QStringLiteral("Back to Play"), kGhostButton, frame);
  connect(back, &QAbstractButton::clicked, this,
          [this] { m_context.navigation.navigate(shell::ScreenId::Play); });
  buttons->addWidget(again);
  buttons->addWidget(change);
  buttons->addWidget(back);
  buttons->addStretch(1);
  column->addLayout(buttons);
  panel->addContent(frame);
  return panel;
}

}  // namespace keystrel::games::ui
