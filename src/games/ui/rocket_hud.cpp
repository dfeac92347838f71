#include "games/ui/rocket_hud.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "games/difficulty_ladder.h"
#include "games/game_scoring.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"

namespace keystrel::games::ui {
namespace {

using namespace shell::ui;

constexpr TextStyle kFigureCaption{12.0, QFont::Medium, shell::ColourRole::MutedForeground};
constexpr TextStyle kFigureValue{16.0, QFont::DemiBold, shell::ColourRole::Foreground,
                                 TextFamily::Mono};
constexpr TextStyle kSessionText{15.0, QFont::DemiBold, shell::ColourRole::Foreground};

bool flying(const RocketState& state) {
  return state.phase != FlightPhase::Ready && state.phase != FlightPhase::Complete;
}

}  // namespace

RocketHud::RocketHud(const Palette& palette, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_play(new Button(palette, QStringLiteral("Play"), kGhostButton, kSmallButton, this))
    , m_session(new QLabel(this))
    , m_figures(new QHBoxLayout)
    , m_extras(new QHBoxLayout)
    , m_pause(new Button(palette, QStringLiteral("Pause"), kOutlineButton, kSmallButton, this)) {
  applyTextStyle(m_session, palette, kSessionText);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(kSpace4);
  row->addWidget(m_play);
  row->addWidget(m_session, 1);
  m_figures->setSpacing(kSpace5);
  row->addLayout(m_figures);
  m_targets = addFigure(QStringLiteral("Targets"));
  m_score = addFigure(QStringLiteral("Score"));
  m_accuracy = addFigure(QStringLiteral("Accuracy"));
  m_stars = addFigure(QStringLiteral("Stars"));
  m_stars->setAccessibleName(QStringLiteral("Stars collected"));
  m_lives = addFigure(QStringLiteral("Lives"));
  m_extras->setSpacing(kSpace3);
  row->addLayout(m_extras);
  row->addWidget(m_pause);
}

QLabel* RocketHud::addFigure(const QString& caption) {
  auto* figure = new QWidget(this);
  auto* column = new QVBoxLayout(figure);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* name = new QLabel(caption, figure);
  applyTextStyle(name, m_palette, kFigureCaption);
  auto* value = new QLabel(figure);
  value->setObjectName(caption);
  applyTextStyle(value, m_palette, kFigureValue);
  column->addWidget(name);
  column->addWidget(value);
  m_figures->addWidget(figure);
  return value;
}

QString RocketHud::sessionText() const {
  return m_session->text();
}

QString RocketHud::figureText(const QString& caption) const {
  const auto* value = findChild<QLabel*>(caption);
  return value ? value->text() : QString();
}

void RocketHud::showState(const RocketState& state, const RocketStage& selected) {
  const RocketChallengeSession* challenge =
      state.session ? std::get_if<RocketChallengeSession>(&*state.session) : nullptr;
  const RocketStage* stage = &selected;
  if (state.session) {
    if (const auto* flight = std::get_if<RocketStageSession>(&*state.session))
      stage = &flight->stage;
  }
  if (challenge) {
    const Difficulty difficulty = state.difficulty.value_or(challenge->settings.difficulty);
    m_session->setText(
        QStringLiteral("Challenge  %1, %2")
            .arg(challengeTypeName(challenge->settings.type), difficultyLevel(difficulty).name));
  } else {
    m_session->setText(stage->name);
  }
  m_targets->setText(challenge
                         ? QString::number(state.stats.targets)
                         : QStringLiteral("%1/%2").arg(state.stats.targets).arg(stage->targets));
  m_targets->setAccessibleName(
      challenge ? QStringLiteral("%1 targets").arg(state.stats.targets)
                : QStringLiteral("%1 of %2 targets").arg(state.stats.targets).arg(stage->targets));
  m_score->setText(core::formatGroupedNumber(state.stats.score));
  const double accuracy = flying(state) || state.phase == FlightPhase::Complete
                              ? gameAccuracy(state.stats.characters, state.stats.wrong)
                              : 100.0;
  m_accuracy->setText(core::formatOneDecimal(accuracy) + QLatin1Char('%'));
  m_stars->setText(QString::number(state.stats.stars));
  const bool hasLives = state.lives.has_value();
  m_lives->parentWidget()->setVisible(hasLives);
  if (hasLives) {
    m_lives->setText(QString(QChar(0x2665)).repeated(*state.lives) +
                     QString(QChar(0x2661)).repeated(kRocketLives - *state.lives));
    m_lives->setAccessibleName(QStringLiteral("%1 of 3 lives left").arg(*state.lives));
  }
  m_pause->setEnabled(state.phase == FlightPhase::Playing);
}

}  // namespace keystrel::games::ui
