/*
 * Builds the row of labels, icons and buttons over a rocket flight and redraws it from a flight
 * state. The constructor creates the widgets once, with addPhrase making the captioned figures.
 * After that showState sets the texts, visibility and spoken names from the state it is given, so
 * it has to be called whenever that state changes. The text getters read back from the widgets
 * themselves, and so report what was last shown.
 */
#include "games/ui/rocket_hud.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "games/difficulty_ladder.h"
#include "games/game_scoring.h"
#include "games/rocket_space_palette.h"
#include "games/ui/game_palette.h"
#include "games/ui/hud_parts.h"
#include "games/ui/hud_timer.h"
#include "shell/ui/controls/accessible_phrase.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/flow_layout.h"
#include "shell/ui/line_icon.h"
#include "shell/ui/palette.h"

namespace keystrel::games::ui {
namespace {

using namespace shell::ui;

constexpr int kIconPx = 16;
// Sized here, not inherited, so each figure measures the text it draws.
constexpr TextStyle kFigureValue{15.0, QFont::Medium, shell::ColourRole::Foreground};
constexpr TextStyle kFigureCount{15.0, std::nullopt, shell::ColourRole::MutedForeground};

// Every phase other than Ready and Complete counts as flying, not just Playing.
bool flying(const RocketState& state) {
  return state.phase != FlightPhase::Ready && state.phase != FlightPhase::Complete;
}

QLabel* hudLabel(const Palette& palette, const TextStyle& style, QWidget* parent,
                 const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  applyTextStyle(label, palette, style);
  return label;
}

}  // namespace

// The initialiser order follows the member declarations, and m_figureFlow depends on it: the flow
// layout is installed on m_figures, which must already exist.
RocketHud::RocketHud(const Palette& palette, Motion& motion, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_play(new Button(palette, QStringLiteral("Play"), kGhostButton, kSmallButton, this))
    , m_rocketIcon(lineIconLabel(palette, QStringLiteral("rocket"),
                                 shell::ColourRole::MutedForeground, kIconPx, this))
    , m_challengeIcon(lineIconLabel(palette, QStringLiteral("zap"),
                                    shell::ColourRole::MutedForeground, kIconPx, this))
    , m_sessionKind(hudLabel(palette, kMutedText, this, QStringLiteral("Challenge")))
    , m_sessionName(hudLabel(palette, kStrongText, this))
    , m_figures(new QWidget(this))
    , m_figureFlow(new FlowLayout(m_figures, kSpace4, kSpace1))
    , m_pause(new Button(palette, QStringLiteral("Pause"), kOutlineButton, kSmallButton, this))
    , m_rail(new HudRail(palette, this)) {
  m_play->setIconName(QStringLiteral("arrow-left"));
  m_pause->setIconName(QStringLiteral("pause"));
  // A long Challenge name wraps rather than pushing the figures out of the row.
  m_sessionName->setWordWrap(true);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(kSpace2);
  auto* row = new QHBoxLayout;
  row->setSpacing(kSpace3);
  column->addLayout(row);
  column->addWidget(m_rail);
  // The rail starts without a fill, and showState never touches it; whoever takes it from rail()
  // has to drive it.
  m_rail->setFilled(std::nullopt);
  row->addWidget(m_play);
  auto* session = new QHBoxLayout;
  session->setSpacing(kSpace1_5);
  session->addWidget(m_rocketIcon);
  session->addWidget(m_challengeIcon);
  session->addWidget(m_sessionKind);
  session->addWidget(m_sessionName, 1);
  // The session takes the row's spare width, which keeps the figures and the pause button at the
  // far end.
  row->addLayout(session, 1);

  m_targets = addPhrase(QStringLiteral("Targets"), nullptr);
  // The stage's count, dimmed, straight after the number done.
  m_targetsTotal = hudLabel(palette, kFigureCount, m_targets->parentWidget());
  // Appended to the phrase's own layout, which has no spacing, so 3 of 20 reads as "3/20".
  m_targets->parentWidget()->layout()->addWidget(m_targetsTotal);
  m_score = new ScoreFigure(palette, motion, m_figures);
  m_figureFlow->addWidget(m_score);
  m_accuracy = addPhrase(QStringLiteral("Accuracy"), nullptr);
  m_stars = addPhrase(
      QStringLiteral("Stars"),
      lineIconLabel(palette, QStringLiteral("star"), shell::ColourRole::Star, kIconPx, m_figures));
  m_lives = new LivesHearts(
      palette, [](const Palette& colours) { return gameColour(colours, SpaceColour::Accent); },
      m_figures);
  m_figureFlow->addWidget(m_lives);
  row->addWidget(m_figures, 0, Qt::AlignVCenter);
  row->addWidget(m_pause);
}

// Returns the value label, not the phrase. Callers reach the phrase through the label's
// parentWidget(), so the label must stay its direct child. The caption doubles as the object name
// by which figureName finds the phrase, so changing one changes the other.
QLabel* RocketHud::addPhrase(const QString& caption, QWidget* lead) {
  auto* phrase = new AccessiblePhrase(m_figures);
  phrase->setObjectName(caption);
  auto* pair = new QHBoxLayout(phrase);
  pair->setContentsMargins(0, 0, 0, 0);
  // No spacing after the value: a count may follow it straight on.
  pair->setSpacing(0);
  // An icon stands for the caption where there is one.
  if (lead) {
    lead->setParent(phrase);
    pair->addWidget(lead);
  } else {
    pair->addWidget(hudLabel(m_palette, kHintText, phrase, caption));
  }
  pair->addSpacing(kSpace1_5);
  auto* value = hudLabel(m_palette, kFigureValue, phrase);
  pair->addWidget(value);
  m_figureFlow->addWidget(phrase);
  return value;
}

// Reparenting makes the row's figure container the owner; the figure lands after the lives.
void RocketHud::addFigure(QWidget* figure) {
  figure->setParent(m_figures);
  m_figureFlow->addWidget(figure);
}

// isVisibleTo ignores whether the window itself is on screen, so the answer is right even while
// the row is hidden.
QLabel* RocketHud::sessionIcon() const {
  return m_challengeIcon->isVisibleTo(this) ? m_challengeIcon : m_rocketIcon;
}

QString RocketHud::sessionText() const {
  return m_sessionKind->isVisibleTo(this)
             ? m_sessionKind->text() + QLatin1Char(' ') + m_sessionName->text()
             : m_sessionName->text();
}

QString RocketHud::figureText(const QString& caption) const {
  // In a Challenge the total is empty, so this gives "12" rather than "12/30".
  if (caption == QLatin1String("Targets")) return m_targets->text() + m_targetsTotal->text();
  if (caption == QLatin1String("Accuracy")) return m_accuracy->text();
  if (caption == QLatin1String("Stars")) return m_stars->text();
  return {};
}

// An unknown caption finds no phrase and gives an empty string.
QString RocketHud::figureName(const QString& caption) const {
  const auto* phrase = m_figures->findChild<AccessiblePhrase*>(caption);
  return phrase ? phrase->accessibleName() : QString();
}

// At most one session kind applies: a Challenge, a stage flight, or none, when the selected stage
// is named instead.
void RocketHud::showState(const RocketState& state, const RocketStage& selected) {
  const RocketChallengeSession* challenge =
      state.session ? std::get_if<RocketChallengeSession>(&*state.session) : nullptr;
  const RocketStage* stage = &selected;
  if (state.session) {
    // The stage being flown wins over the selected one, for both the name and the target total.
    if (const auto* flight = std::get_if<RocketStageSession>(&*state.session))
      stage = &flight->stage;
  }
  m_rocketIcon->setVisible(!challenge);
  m_challengeIcon->setVisible(challenge != nullptr);
  m_sessionKind->setVisible(challenge != nullptr);
  if (challenge) {
    // The state's own difficulty comes first; the Challenge's setting is used only when the state
    // has none.
    const Difficulty difficulty = state.difficulty.value_or(challenge->settings.difficulty);
    m_sessionName->setText(QStringLiteral("%1, %2").arg(challengeTypeName(challenge->settings.type),
                                                        difficultyLevel(difficulty).name));
  } else {
    m_sessionName->setText(stage->name);
  }
  const int targets = state.stats.targets;
  m_targets->setText(QString::number(targets));
  m_targetsTotal->setVisible(!challenge);
  // Cleared as well as hidden, because figureText joins this text on without checking visibility.
  m_targetsTotal->setText(challenge ? QString() : QStringLiteral("/%1").arg(stage->targets));
  renameForScreenReaders(m_targets->parentWidget(),
                         challenge
                             ? QStringLiteral("Targets %1").arg(targets)
                             : QStringLiteral("Targets %1 of %2").arg(targets).arg(stage->targets));
  m_score->setScore(state.stats.score);
  // Comes down to every phase but Ready: before a flight the figure stands at 100.0%, whatever the
  // stats hold.
  const double accuracy = flying(state) || state.phase == FlightPhase::Complete
                              ? gameAccuracy(state.stats.characters, state.stats.wrong)
                              : 100.0;
  m_accuracy->setText(core::formatOneDecimal(accuracy) + QLatin1Char('%'));
  // Reads the label's text back, so it must follow the setText above.
  renameForScreenReaders(m_accuracy->parentWidget(),
                         QStringLiteral("Accuracy ") + m_accuracy->text());
  m_stars->setText(QString::number(state.stats.stars));
  renameForScreenReaders(m_stars->parentWidget(),
                         QStringLiteral("Stars collected %1").arg(state.stats.stars));
  m_lives->setVisible(state.lives.has_value());
  // Without a lives count the hearts are hidden and keep their last value.
  if (state.lives) m_lives->setLives(*state.lives);
  // Enabled in the Playing phase alone, so this button can't be pressed again to resume a paused
  // flight.
  m_pause->setEnabled(state.phase == FlightPhase::Playing);
}

}  // namespace keystrel::games::ui
