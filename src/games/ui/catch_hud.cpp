/*
 * Fills the display over the garden either from a bare level or from the engine's state. The
 * constructor builds the labels and controls once; afterwards showLevel() and showRound() rewrite
 * texts and switch visibility, sharing setLevelSession() for what a level needs in both cases. The
 * rail has two users: in a level this class fills it, in a Challenge it is lent to the timer, and
 * m_timedSession remembers which Challenge the timer was set up for. Clicks on the two buttons
 * only go out as signals, so nothing here changes the round.
 */
#include "games/ui/catch_hud.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "games/catch_screen_texts.h"
#include "games/game_scoring.h"
#include "games/ui/catch_colours.h"
#include "games/ui/hud_parts.h"
#include "games/ui/hud_timer.h"
#include "games/ui/streak_badge.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/line_icon.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::games::ui {
namespace {

using shell::ColourRole;
using shell::ui::Button;

constexpr int kIconPx = 16;

QLabel* hudLabel(const shell::ui::Palette& palette, const shell::ui::TextStyle& style,
                 QWidget* parent) {
  auto* label = new QLabel(parent);
  shell::ui::applyTextStyle(label, palette, style);
  return label;
}

}  // namespace

CatchHud::CatchHud(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                   core::Timers& timers, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_play(new Button(palette, QStringLiteral("Play"), shell::ui::kGhostButton,
                        shell::ui::kSmallButton, this))
    , m_sessionIcon(shell::ui::lineIconLabel(palette, QStringLiteral("zap"),
                                             ColourRole::MutedForeground, kIconPx, this))
    , m_sessionKind(hudLabel(palette, shell::ui::kMutedText, this))
    , m_sessionName(hudLabel(palette, shell::ui::kStrongText, this))
    , m_firstLabel(hudLabel(palette, shell::ui::kHintText, this))
    , m_firstValue(hudLabel(palette, shell::ui::kStrongText, this))
    , m_secondLabel(hudLabel(palette, shell::ui::kHintText, this))
    , m_secondValue(hudLabel(palette, shell::ui::kStrongText, this))
    , m_score(new ScoreFigure(palette, motion, this))
    , m_lives(new LivesHearts(
          palette,
          [](const shell::ui::Palette& colours) {
            // Passed as a function of the palette instead of a fixed colour, so the heart colour
            // can be worked out again after the theme changes.
            return CatchColours(colours)[CatchColour::Heart];
          },
          this))
    , m_timer(new HudTimer(palette, timers, this))
    , m_streak(new StreakBadge(palette, motion, defaultMilestoneText, this))
    , m_pause(new Button(palette, QStringLiteral("Pause"), shell::ui::kOutlineButton,
                         shell::ui::kSmallButton, this))
    , m_rail(new HudRail(palette, this)) {
  m_play->setIconName(QStringLiteral("arrow-left"));
  m_pause->setIconName(QStringLiteral("pause"));
  // Stays disabled until showRound() finds the round in its Playing phase.
  m_pause->setEnabled(false);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace2);
  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, shell::ui::kSpace2, 0, 0);
  column->addLayout(row);
  column->addWidget(m_rail);
  row->setSpacing(shell::ui::kSpace3);
  row->addWidget(m_play);
  auto* session = new QHBoxLayout();
  session->setSpacing(shell::ui::kSpace1_5);
  session->addWidget(m_sessionIcon);
  session->addWidget(m_sessionKind);
  session->addWidget(m_sessionName);
  row->addLayout(session);
  // The stretch takes the spare width, keeping Play and the session at the left and the figures at
  // the right.
  row->addStretch(1);
  for (auto [label, value] :
       {std::pair{m_firstLabel, m_firstValue}, std::pair{m_secondLabel, m_secondValue}}) {
    auto* figure = new QHBoxLayout();
    figure->setSpacing(shell::ui::kSpace2);
    figure->addWidget(label);
    figure->addWidget(value);
    row->addLayout(figure);
  }
  row->addWidget(m_score);
  row->addWidget(m_timer);
  row->addWidget(m_lives);
  row->addWidget(m_streak);
  row->addWidget(m_pause);
  connect(m_play, &Button::clicked, this, &CatchHud::backToPlay);
  connect(m_pause, &Button::clicked, this, &CatchHud::pauseClicked);
  shell::ui::repaintOnThemeChange(this, palette);
}

// Hides three widgets that setChallengeSession() has to show again; the two methods must stay
// mirror images, or a part hidden for a level would stay away in the next Challenge.
void CatchHud::setLevelSession(const CatchLevel& level) {
  m_sessionIcon->hide();
  m_sessionKind->setText(QStringLiteral("Level %1").arg(level.id));
  m_sessionName->setText(level.name);
  m_firstLabel->setText(level.kind == CatchLevelKind::Words ? QStringLiteral("Word")
                                                            : QStringLiteral("Letter"));
  m_secondLabel->hide();
  m_secondValue->hide();
}

// Sets the names of the two figures only; showRound() writes their values.
void CatchHud::setChallengeSession(const ChallengeSettings& settings, Difficulty difficulty) {
  m_sessionIcon->show();
  m_sessionKind->setText(QStringLiteral("Challenge"));
  m_sessionName->setText(QStringLiteral("%1, %2").arg(challengeTypeName(settings.type),
                                                      difficultyLevel(difficulty).name));
  m_firstLabel->setText(QStringLiteral("Caught"));
  m_secondLabel->setText(QStringLiteral("Accuracy"));
  m_secondLabel->show();
  m_secondValue->show();
}

// Puts back whatever an earlier round may have left: a level of 20 targets reads "1/20", with
// score 0, no streak, no lives and an empty rail.
void CatchHud::showLevel(const CatchLevel& level) {
  setLevelSession(level);
  m_firstValue->setText(QStringLiteral("%1/%2").arg(1).arg(level.roundLength));
  m_score->setScore(0);
  m_lives->hide();
  m_timer->setVisible(false);
  // The timer gives up the rail before the level's own fill is set below. Clearing m_timedSession
  // makes the next Challenge set up the clock afresh, even one with the same settings as the last.
  m_timer->setRail(nullptr);
  m_timedSession.reset();
  m_streak->setStreak(0, std::nullopt);
  m_pause->setEnabled(false);
  m_rail->setFilled(0.0);
}

// Without a session it returns early and leaves the display as it was, so going back to a level's
// resting state takes showLevel().
void CatchHud::showRound(const CatchEngine& engine) {
  const CatchState& state = engine.state();
  if (!state.session) return;
  const CatchStats& stats = state.stats;
  if (const auto* level = std::get_if<CatchLevelSession>(&*state.session)) {
    setLevelSession(level->level);
    const int length = level->level.roundLength;
    m_firstValue->setText(
        QStringLiteral("%1/%2").arg(currentTargetNumber(state.targetIndex, length)).arg(length));
    m_timer->setVisible(false);
    m_timer->setRail(nullptr);
    m_timedSession.reset();
    // The share comes from the index itself: index 5 of 20 fills 0.25. The cast keeps this from
    // being an integer division, and a length of 0 gives an empty rail instead of dividing by
    // zero.
    m_rail->setFilled(length > 0 ? static_cast<double>(state.targetIndex) / length : 0.0);
  } else {
    const auto& challenge = std::get<CatchChallengeSession>(*state.session);
    setChallengeSession(challenge.settings, state.difficulty.value_or(Difficulty::Easy));
    m_firstValue->setText(QString::number(stats.caught));
    m_secondValue->setText(
        core::formatOneDecimal(gameAccuracy(stats.characters, stats.wrong, stats.missed)) +
        QStringLiteral("%"));
    // Compared by value, so further calls during the same Challenge skip this block and do not set
    // the clock up again.
    if (m_timedSession != challenge) {
      // A new session: the clock reads this engine's playing time from now on.
      m_timedSession = challenge;
      m_rail->setFilled(std::nullopt);
      m_timer->setRail(m_rail);
      // The timer keeps a function that refers to the engine, not a copy of its time, so the
      // engine must outlive the timer's use of it.
      m_timer->setSession(challenge.settings.durationSeconds,
                          [&engine] { return engine.elapsedMs(); });
    }
    m_timer->setVisible(true);
    m_timer->setPlaying(state.phase == RoundPhase::Playing);
  }
  m_streak->setStreak(stats.streak, engine.milestone());
  m_score->setScore(stats.score);
  // Lives are optional in the state: a round without them hides the hearts instead of showing
  // zero.
  m_lives->setVisible(state.lives.has_value());
  if (state.lives) m_lives->setLives(*state.lives);
  m_pause->setEnabled(state.phase == RoundPhase::Playing);
}

// Joins the first figure as it reads now, such as "Letter 3/20" in a level or "Caught 12" in a
// Challenge.
QString CatchHud::figureText() const {
  return m_firstLabel->text() + QLatin1Char(' ') + m_firstValue->text();
}

}  // namespace keystrel::games::ui
