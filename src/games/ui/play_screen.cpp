/*
 * Builds the Play page and keeps it current. The constructor makes the chooser and the advice
 * once; after that, a changed save goes through refresh(), which hands new state to the existing
 * cards, while a changed learning record or keyboard layout goes through showWeakKeys(), which
 * throws its section away and builds another. Covers, cards, bests and progress are matched by
 * position alone: index 0 is the catch game and index 1 the rocket game, so playGames() has to
 * list them in that order.
 */
#include "games/ui/play_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "course/learning_record_value.h"
#include "games/catch_save_value.h"
#include "games/play_hub.h"
#include "games/rocket_save_value.h"
#include "games/ui/play_game_card.h"
#include "keyboard/character_targets.h"
#include "keyboard/key_label.h"
#include "keyboard/ui/key_cap.h"
#include "shell/interface_preferences.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/accessible_phrase.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_link.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/flow_layout.h"
#include "shell/ui/line_icon.h"

namespace keystrel::games::ui {
namespace {

using shell::ColourRole;

constexpr int kCardGap = shell::ui::kSpace6;
// Also the base for the advice columns, which take one gap off it.
constexpr int kCardLeastWidth = 300;
constexpr shell::ui::TextStyle kLead{16.0, std::nullopt, ColourRole::MutedForeground};
constexpr shell::ui::TextStyle kBody{14.0, std::nullopt, ColourRole::Foreground};
constexpr shell::ui::TextStyle kSubheading{16.0, QFont::DemiBold, ColourRole::Foreground};

// The label starts without a parent. The layout it is added to gives it one, so a caller has to
// put it in a layout for Qt to own it.
shell::ui::WrappedLabel* label(const shell::ui::Palette& palette, const QString& text,
                               const shell::ui::TextStyle& style) {
  auto* made = new shell::ui::WrappedLabel(text);
  shell::ui::applyTextStyle(made, palette, style);
  return made;
}

// Takes over `text`: adding it to the row's layout makes the row its parent. The icon is held at
// the top, so it stays beside the first line when the text wraps.
QWidget* iconRow(const shell::ui::Palette& palette, const QString& icon, ColourRole role,
                 QWidget* text) {
  auto* row = new QWidget();
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(shell::ui::kSpace2);
  layout->addWidget(shell::ui::lineIconLabel(palette, icon, role, 16, row), 0, Qt::AlignTop);
  layout->addWidget(text, 1);
  return row;
}

// Callers reach the column through layout(), which is typed as a plain QLayout. That allows
// widgets to be appended, but an alignment has to be set in a separate call.
QWidget* section(QWidget* parent) {
  auto* part = new QWidget(parent);
  auto* layout = new QVBoxLayout(part);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(shell::ui::kSpace3);
  return part;
}

// A list screen readers announce as one, named by `name`.
class KeyList : public QWidget, public shell::ui::AccessibleControl {
 public:
  explicit KeyList(const QString& name) {
    installAccessibility();
    setAccessibleName(name);
  }
  QAccessible::Role accessibleRole() const override { return QAccessible::List; }
};

}  // namespace

PlayScreen::PlayScreen(shell::ui::AppContext& context, QWidget* parent)
    : ScreenPage(shell::ScreenId::Play, context, QStringLiteral("Play"),
                 QStringLiteral("Practise your typing skills through games."), parent)
    , m_context(context)
    , m_catch(new CatchSaveValue(context.records, context.wallClock, this))
    , m_rocket(new RocketSaveValue(context.records, context.wallClock, this))
    , m_learning(new course::LearningRecordValue(context.records, context.wallClock, this)) {
  // Fills m_cards, which refresh() uses without a null test, so this has to come before the first
  // refresh().
  addPart(makeChooser());
  addPart(makeAdvice());
  connect(m_catch, &CatchSaveValue::changed, this, &PlayScreen::refresh);
  connect(m_rocket, &RocketSaveValue::changed, this, &PlayScreen::refresh);
  connect(m_learning, &course::LearningRecordValue::changed, this, &PlayScreen::showWeakKeys);
  // The labels on the caps and the fingers that type them both come from the layout, so the caps
  // are rebuilt when it changes.
  connect(&context.preferences, &shell::InterfacePreferencesValue::layoutChanged, this,
          &PlayScreen::showWeakKeys);
  // The signals report later changes only; the state at opening has to be shown by hand.
  refresh();
  showWeakKeys();
}

QWidget* PlayScreen::makeChooser() {
  const shell::ui::Palette& palette = m_context.palette;
  QWidget* part = section(this);
  part->layout()->addWidget(
      shell::ui::sectionHeading(palette, QStringLiteral("Choose your game"), part));
  auto* grid = new QWidget(part);
  auto* flow = new shell::ui::FlowLayout(grid, kCardGap, kCardGap,
                                         shell::ui::FlowLayout::Widths::EqualColumns);
  flow->setContentsMargins(0, 0, 0, 0);
  // Matched to playGames() by index. A third game needs an entry here, a larger m_cards and
  // further entries in the arrays of refresh().
  const std::array<PlayCoverKind, 2> covers{PlayCoverKind::Garden, PlayCoverKind::Space};
  for (std::size_t i = 0; i < m_cards.size(); ++i) {
    const PlayGame& game = playGames()[i];
    auto* card = new PlayGameCard(palette, m_context.motion, game, covers[i], grid);
    card->setMinimumWidth(kCardLeastWidth);
    // The screen id is copied into the handler, so a click does not depend on the loop's `game`
    // reference.
    connect(card, &PlayGameCard::openRequested, this,
            [this, screen = game.screen] { m_context.navigation.navigate(screen); });
    flow->addWidget(card);
    m_cards[i] = card;
  }
  part->layout()->addWidget(grid);
  return part;
}

// Unlike the chooser, which is fixed at the size of m_cards, this makes a column for each entry of
// playGames().
QWidget* PlayScreen::makeAdvice() {
  const shell::ui::Palette& palette = m_context.palette;
  QWidget* part = section(this);
  part->layout()->addWidget(
      shell::ui::sectionHeading(palette, QStringLiteral("Which game should I play?"), part));
  part->layout()->addWidget(label(palette,
                                  QStringLiteral("Both reward accuracy before speed and feed the "
                                                 "same weak-key record as the lessons."),
                                  kLead));
  auto* columns = new QWidget(part);
  auto* flow = new shell::ui::FlowLayout(columns, kCardGap, kCardGap,
                                         shell::ui::FlowLayout::Widths::EqualColumns);
  flow->setContentsMargins(0, shell::ui::kSpace2, 0, 0);
  for (const PlayGame& game : playGames()) {
    auto* column = new QWidget(columns);
    // One gap narrower than a card's least width, so the columns can go on sharing a row at widths
    // where the cards are already tight.
    column->setMinimumWidth(kCardLeastWidth - kCardGap);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(shell::ui::kSpace2);
    layout->addWidget(iconRow(palette, shell::screenById(game.screen).icon, ColourRole::Primary,
                              shell::ui::sectionHeading(palette, game.skill, column, kSubheading)));
    layout->addWidget(label(
        palette, QStringLiteral("Choose %1 when you want to work on:").arg(game.title), kBody));
    for (const QString& trained : game.trains)
      layout->addWidget(iconRow(palette, QStringLiteral("check"), ColourRole::Success,
                                label(palette, trained, kBody)));
    auto* link = new shell::ui::TextLink(palette, QStringLiteral("Play %1").arg(game.title));
    connect(link, &QAbstractButton::clicked, this,
            [this, screen = game.screen] { m_context.navigation.navigate(screen); });
    layout->addWidget(link, 0, Qt::AlignLeft);
    // Takes the spare height, so a column with fewer lines keeps them together at the top when its
    // neighbour is taller.
    layout->addStretch(1);
    flow->addWidget(column);
  }
  part->layout()->addWidget(columns);
  return part;
}

void PlayScreen::refresh() {
  // Each save is fetched once, so the bests, the progress and the recommendation shown together
  // are worked out from the same one.
  const auto catchSave = m_catch->save();
  const auto rocketSave = m_rocket->save();
  const std::array<std::optional<GameBests>, 2> bests{catchBests(*catchSave),
                                                      rocketBests(*rocketSave)};
  const std::array<GameProgress, 2> progress{catchProgress(*catchSave),
                                             rocketProgress(*rocketSave)};
  const int recommended = recommendedGame(*catchSave, *rocketSave);
  const bool anyPlayed = bests[0] || bests[1];
  // With `recommended` at 1, card 0 gets false and card 1 true; a value outside 0 and 1 would mark
  // neither card. `anyPlayed` is the same for both, as it tells of the player and not of one game.
  for (std::size_t i = 0; i < m_cards.size(); ++i)
    m_cards[i]->setState({bests[i], progress[i], static_cast<int>(i) == recommended, anyPlayed});
}

// Rebuilds the section instead of editing it, since the number of caps, their labels and the
// sentence above them can all change together.
void PlayScreen::showWeakKeys() {
  const QList<course::WeakKey> weak = m_learning->weakKeys();
  // The pointer is cleared at once because the empty case below returns without making a new
  // section, and weakKeysSection() hands this pointer out.
  if (m_weakKeys) {
    delete m_weakKeys;
    m_weakKeys = nullptr;
  }
  if (weak.isEmpty()) return;
  const shell::ui::Palette& palette = m_context.palette;
  const keyboard::KeyboardLayout& layout = m_context.preferences.currentLayout();
  m_weakKeys = section(this);
  m_weakKeys->layout()->addWidget(
      iconRow(palette, QStringLiteral("target"), ColourRole::Primary,
              shell::ui::sectionHeading(palette, QStringLiteral("Want focused practice instead?"),
                                        m_weakKeys)));
  m_weakKeys->layout()->addWidget(
      label(palette, weakKeysText(static_cast<int>(weak.size())), kBody));
  auto* keys = new KeyList(QStringLiteral("Weak keys, weakest first"));
  auto* row = new shell::ui::FlowLayout(keys, shell::ui::kSpace2, shell::ui::kSpace2);
  row->setContentsMargins(0, 0, 0, 0);
  for (const course::WeakKey& key : weak) {
    auto* cap = new keyboard::ui::KeyCap(palette, keyboard::keyLabel(key.key, layout), keys);
    // A character with no target on the current layout still gets its cap, only without a finger.
    if (const auto target = keyboard::targetForCharacter(key.key, layout))
      cap->setFinger(target->finger);
    cap->setTone(keyboard::ui::KeyCapTone::Lit);
    cap->setStyle(keyboard::ui::kKeyCapMd);
    row->addWidget(cap);
  }
  m_weakKeys->layout()->addWidget(keys);
  auto* practise =
      new shell::ui::Button(palette, QStringLiteral("Practise these"), shell::ui::kOutlineButton);
  practise->setIconName(QStringLiteral("arrow-right"));
  connect(practise, &QAbstractButton::clicked, this,
          [this] { m_context.navigation.navigate(shell::ScreenId::WeakKeys); });
  m_weakKeys->layout()->addWidget(practise);
  // Set after adding, because the plain QLayout call takes no alignment. It keeps the button at
  // its own width instead of the section's.
  m_weakKeys->layout()->setAlignment(practise, Qt::AlignLeft);
  addPart(m_weakKeys);
}

}  // namespace keystrel::games::ui
