/*
 * Builds a game's card: the cover, then title, texts, tags, one of two sections and the action
 * button. The constructor makes both sections once, the player's bests and the invitation to a
 * first game, and setState chooses which one shows and fills in the numbers. The status and best
 * texts are read back from the labels, so they follow whatever setState wrote last. The card also
 * passes the pointer's coming and going to the cover, which ignores the mouse itself.
 */
#include "games/ui/play_game_card.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "course/ui/lessons_bar.h"
#include "games/ui/play_cover.h"
#include "shell/screens.h"
#include "shell/ui/controls/accessible_phrase.h"
#include "shell/ui/controls/badge.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/flow_layout.h"
#include "shell/ui/line_icon.h"

namespace keystrel::games::ui {
namespace {

using shell::ColourRole;
using shell::ui::RoleColour;

constexpr shell::ui::BadgeStyle kTagBadge{{
    {RoleColour::of(ColourRole::Muted), RoleColour::of(ColourRole::MutedForeground)},
    {RoleColour::of(ColourRole::Muted), RoleColour::of(ColourRole::MutedForeground)},
}};
constexpr shell::ui::BadgeStyle kCoverBadge{{
    {RoleColour::of(ColourRole::Primary), RoleColour::of(ColourRole::PrimaryForeground)},
    {RoleColour::of(ColourRole::Primary), RoleColour::of(ColourRole::PrimaryForeground)},
}};
constexpr shell::ui::TextStyle kSmallDim{14.0, std::nullopt, ColourRole::MutedForeground};
constexpr shell::ui::TextStyle kBestLabel{14.0, std::nullopt, ColourRole::MutedForeground};
constexpr shell::ui::TextStyle kBestValue{14.0, QFont::DemiBold, ColourRole::Foreground,
                                          shell::ui::TextFamily::Mono};
constexpr int kBadgeInset = shell::ui::kSpace3;

// The position in this list is the row number: setState writes score, accuracy and streak to rows
// 0, 1 and 2, so a new order here needs the same change there.
const QStringList kBestNames{QStringLiteral("Best score"), QStringLiteral("Accuracy"),
                             QStringLiteral("Best streak")};

// Returns a label without a parent; the layout it is added to gives it one, so a caller has to
// place what it gets.
shell::ui::WrappedLabel* label(const shell::ui::Palette& palette, const QString& text,
                               const shell::ui::TextStyle& style) {
  auto* made = new shell::ui::WrappedLabel(text);
  shell::ui::applyTextStyle(made, palette, style);
  return made;
}

}  // namespace

PlayGameCard::PlayGameCard(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                           const PlayGame& game, PlayCoverKind cover, QWidget* parent)
    : CardWidget(palette, shell::ui::kRadiusExtraLarge, parent)
    , m_palette(palette)
    , m_game(game)
    , m_cover(new PlayCover(palette, motion, cover))
    , m_bestsBox(new QWidget())
    , m_progressLabel(label(palette, QString(), shell::ui::kStrongText))
    , m_played(label(palette, QString(), kSmallDim))
    , m_bar(new course::ui::LessonsBar(palette))
    , m_firstBox(new QWidget())
    , m_firstStep(label(palette, game.firstStep, kSmallDim))
    , m_action(new shell::ui::Button(palette, game.action, shell::ui::kOutlineButton,
                                     shell::ui::kLargeButton)) {
  setAccessibleName(game.title);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(1, 1, 1, 1);
  column->setSpacing(0);
  column->addWidget(m_cover);
  auto* body = new QVBoxLayout();
  body->setContentsMargins(shell::ui::kSpace6, shell::ui::kSpace5, shell::ui::kSpace6,
                           shell::ui::kSpace6);
  body->setSpacing(shell::ui::kSpace3);
  column->addLayout(body);

  auto* titleRow = new QHBoxLayout();
  titleRow->setSpacing(shell::ui::kSpace2);
  titleRow->addWidget(shell::ui::lineIconLabel(palette, shell::screenById(game.screen).icon,
                                               ColourRole::Primary, 20, this));
  titleRow->addWidget(shell::ui::sectionHeading(palette, game.title, this), 1);
  body->addLayout(titleRow);
  body->addWidget(label(palette, game.tagline, shell::ui::kStrongText));
  body->addWidget(label(palette, game.description, kSmallDim));

  auto* tags = new QWidget();
  auto* tagFlow = new shell::ui::FlowLayout(tags, shell::ui::kSpace1_5, shell::ui::kSpace1_5);
  tagFlow->setContentsMargins(0, 0, 0, 0);
  tagFlow->addWidget(new shell::ui::Badge(palette, game.skill, QString(), kTagBadge));
  // Joins number and noun: 12 steps with the noun "levels" would read "12 levels".
  tagFlow->addWidget(new shell::ui::Badge(
      palette, QStringLiteral("%1 %2").arg(game.steps).arg(game.stepNoun), QString(), kTagBadge));
  tagFlow->addWidget(new shell::ui::Badge(palette, QStringLiteral("Challenge mode"),
                                          QStringLiteral("zap"), kTagBadge));
  body->addWidget(tags);

  auto* bests = new QVBoxLayout(m_bestsBox);
  bests->setContentsMargins(0, shell::ui::kSpace2, 0, 0);
  bests->setSpacing(shell::ui::kSpace2);
  auto* progressRow = new QHBoxLayout();
  progressRow->addWidget(m_progressLabel, 1);
  progressRow->addWidget(m_played);
  bests->addLayout(progressRow);
  bests->addWidget(m_bar);
  bests->addWidget(shell::ui::sectionHeading(
      palette, QStringLiteral("Your bests in %1").arg(game.title), m_bestsBox, kBestLabel));
  auto* rows = new QGridLayout();
  rows->setHorizontalSpacing(shell::ui::kSpace4);
  rows->setVerticalSpacing(shell::ui::kSpace1);
  // Each row is one phrase widget holding a name and a value, so it can carry a single accessible
  // name. The layout makes the phrase the value label's parent, which setState relies on to find
  // it again.
  for (int row = 0; row < kBestNames.size(); ++row) {
    auto* phrase = new shell::ui::AccessiblePhrase();
    auto* line = new QHBoxLayout(phrase);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(label(palette, kBestNames[row], kBestLabel), 1);
    QLabel* value = label(palette, QString(), kBestValue);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(value);
    // Appended in row order, so an index here means the same row as in kBestNames.
    m_bestValues.append(value);
    rows->addWidget(phrase, row, 0);
  }
  bests->addLayout(rows);
  body->addWidget(m_bestsBox);

  auto* first = new QVBoxLayout(m_firstBox);
  first->setContentsMargins(0, shell::ui::kSpace2, 0, 0);
  first->setSpacing(shell::ui::kSpace1);
  first->addWidget(label(palette, QStringLiteral("Start your first game"), shell::ui::kStrongText));
  first->addWidget(m_firstStep);
  body->addWidget(m_firstBox);

  // Takes up the spare height, so the button stays at the foot of a card that is taller than its
  // content.
  body->addStretch(1);
  m_action->setIconName(QStringLiteral("arrow-right"));
  // Names the game as well, since the action's text alone wouldn't tell two cards with the same
  // action apart.
  m_action->setAccessibleName(QStringLiteral("%1 in %2").arg(game.action, game.title));
  m_action->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  body->addWidget(m_action);
  connect(m_action, &QAbstractButton::clicked, this, &PlayGameCard::openRequested);
  // Comes last because it touches the badge, the button and both sections; it leaves the card in a
  // consistent default state before the owner's first call.
  setState({});
}

void PlayGameCard::setState(const PlayCardState& state) {
  if (state.recommended) {
    const QString text =
        state.anyPlayed ? QStringLiteral("Last played") : QStringLiteral("Start here");
    // The badge is replaced only when its text changes, so repeating the same state leaves the
    // existing one in place.
    if (!m_badge || m_badge->text() != text) {
      delete m_badge;
      // The cover is the badge's parent and has no layout, so the badge is placed by hand. It also
      // needs show(), because a child added to a parent that is already visible stays hidden.
      m_badge = new shell::ui::Badge(m_palette, text, QString(), kCoverBadge, m_cover);
      m_badge->move(kBadgeInset, kBadgeInset);
      m_badge->show();
    }
  } else {
    delete m_badge;
    m_badge = nullptr;
  }
  m_action->setLook(state.recommended ? shell::ui::kPrimaryButton : shell::ui::kOutlineButton);

  // The two conditions are opposites, so exactly one of the sections is switched on.
  m_bestsBox->setVisible(state.bests.has_value());
  m_firstBox->setVisible(!state.bests);
  // Without bests the labels keep their earlier texts, but they sit in the hidden section and
  // statusText doesn't read them then.
  if (!state.bests) return;
  const GameBests& bests = *state.bests;
  m_progressLabel->setText(state.progress.label);
  m_played->setText(gamesPlayedText(bests.played));
  m_bar->setAccessibleName(state.progress.label);
  m_bar->setLessons(state.progress.done, state.progress.total);
  m_bestValues[0]->setText(core::formatGroupedNumber(bests.score));
  // The sign is added without scaling, so accuracy is expected in percent: 97.5 rather than 0.975.
  m_bestValues[1]->setText(core::formatOneDecimal(bests.accuracy) + QLatin1Char('%'));
  m_bestValues[2]->setText(core::formatGroupedNumber(bests.streak));
  // Has to follow the setText calls, as bestText reads the labels: a row then gets a name such as
  // "Accuracy 97.5%". The parent widget is the row's phrase.
  for (int row = 0; row < m_bestValues.size(); ++row)
    m_bestValues[row]->parentWidget()->setAccessibleName(bestText(row));
}

QString PlayGameCard::badgeText() const {
  // Empty while the card isn't recommended, as setState then removes the badge.
  return m_badge ? m_badge->text() : QString();
}

QString PlayGameCard::statusText() const {
  // Asks whether the section is switched on within the card. Plain isVisible() would be false
  // whenever the card itself is off screen, and the text of the wrong section would be returned.
  if (m_firstBox->isVisibleTo(this))
    return QStringLiteral("Start your first game. ") + m_firstStep->text();
  return m_progressLabel->text() + QStringLiteral(", ") + m_played->text();
}

QString PlayGameCard::bestText(int row) const {
  // The row counts as in kBestNames, from 0 to 2, and has to be in that range because the label is
  // used directly.
  return kBestNames.value(row) + QLatin1Char(' ') + m_bestValues.value(row)->text();
}

void PlayGameCard::enterEvent(QEnterEvent* event) {
  // The hover has to come from here: the cover lets mouse events through, and this way it reacts
  // to the whole card, text and button area included.
  m_cover->setHovered(true);
  CardWidget::enterEvent(event);
}

void PlayGameCard::leaveEvent(QEvent* event) {
  m_cover->setHovered(false);
  CardWidget::leaveEvent(event);
}

}  // namespace keystrel::games::ui
