/*
 * Runs rounds of the weak-key drill: takes the weak keys from the learning record, narrows them to
 * what the current layout can drill, and shows them beside a typing session, or shows a card when
 * there is nothing to drill. The round's keys, its number and the seed are the state; buildRound
 * derives all the widgets from them. A layout change rebuilds the same round, while startNewRound
 * first changes the keys and the number. Both go through showRound, which swaps the old part for
 * the new one.
 */
#include "practice/ui/weak_keys_screen.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "course/learning_record_value.h"
#include "course/session_recording.h"
#include "course/ui/exercise_session_view.h"
#include "course/ui/side_by_side.h"
#include "practice/drill_seed.h"
#include "practice/ui/practice_links.h"
#include "practice/ui/weak_key_list.h"
#include "practice/ui/weak_keys_report_view.h"
#include "practice/weak_key_drill.h"
#include "practice/weak_key_lines.h"
#include "practice/weak_keys_panel.h"
#include "shell/interface_preferences.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/card.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/flow_layout.h"

namespace keystrel::practice::ui {
namespace {

// Below this width the keys go above the drill rather than beside it.
constexpr int kKeysBesideDrillWidth = 960;

QStringList charactersOf(const QList<course::WeakKey>& keys) {
  QStringList characters;
  for (const course::WeakKey& weak : keys)
    characters.append(weak.key);
  return characters;
}

}  // namespace

// The initializers rely on the member order in the class: m_roundKeys is read through m_record, so
// m_record must stay declared before it.
WeakKeysScreen::WeakKeysScreen(shell::ui::AppContext& context, QWidget* parent)
    : ScreenPage(shell::ScreenId::WeakKeys, context, QStringLiteral("Your weak keys"),
                 QStringLiteral("Rather than practising everything, practise the handful of keys "
                                "costing you the most. Each drill mixes a weak key with the home "
                                "keys beside it, because the reach is usually where the mistake "
                                "happens."),
                 parent)
    , m_context(context)
    , m_record(new course::LearningRecordValue(context.records, context.wallClock, this))
    , m_seed(weakKeysDrillSeed(context.random))
    , m_roundKeys(m_record->weakKeys()) {
  addPartAboveTitle(allPracticeLink(context));
  m_part = buildRound();
  addPart(m_part);
  // The exercises, key labels and fingers depend on the layout, so a change of layout rebuilds the
  // whole part, including a drill already under way. The keys and the round number stay as they
  // were.
  connect(&context.preferences, &shell::InterfacePreferencesValue::layoutChanged, this,
          &WeakKeysScreen::showRound);
}

// The keys and the round number must both be updated before showRound, because buildRound reads
// them. The new number goes into the exercise seed, so a round can differ from the last even when
// the weak keys are the same.
void WeakKeysScreen::startNewRound() {
  m_roundKeys = m_record->weakKeys();
  ++m_round;
  showRound();
}

void WeakKeysScreen::showRound() {
  // Keeps hold of the current part, since m_part is overwritten before replacePart needs to know
  // which widget to take out.
  QWidget* old = m_part;
  m_part = buildRound();
  replacePart(old, m_part);
}

QWidget* WeakKeysScreen::buildRound() {
  // Cleared first because the paths that return the card set neither pointer. Without this,
  // summary() and session() would go on pointing into the round being replaced.
  m_summary = nullptr;
  m_session = nullptr;
  // The filtered list stays local and m_roundKeys keeps every key. A key that one layout cannot
  // type therefore comes back if the learner switches to a layout that can.
  const QList<course::WeakKey> keys =
      drillableRoundKeys(m_roundKeys, m_context.preferences.currentLayout());
  if (keys.isEmpty()) return nothingToDrillCard();
  // The session is built before the summary because summaryColumn makes a widget without a parent.
  // Returning the card at this point leaves no such widget behind.
  course::ui::ExerciseSessionView* session = buildSession(keys);
  if (!session) return nothingToDrillCard();
  m_session = session;
  return new course::ui::SideBySide(summaryColumn(keys), m_session, kKeysBesideDrillWidth, 1, 3,
                                    shell::ui::kSpace8);
}

QWidget* WeakKeysScreen::nothingToDrillCard() {
  const shell::ui::Palette& palette = m_context.palette;
  // The wording depends on whether anything has been typed at all, which separates a learner with
  // no weak keys from one who has not started.
  const NothingToDrill nothing = nothingToDrill(m_record->totalKeystrokes());
  auto* card = new shell::ui::CardWidget(palette, shell::ui::kRadiusExtraLarge);
  auto* column = new QVBoxLayout(card);
  column->setContentsMargins(shell::ui::kSpace6, shell::ui::kSpace6, shell::ui::kSpace6,
                             shell::ui::kSpace6);
  column->setSpacing(shell::ui::kSpace3);
  column->addWidget(shell::ui::sectionHeading(palette, nothing.title, card));
  column->addWidget(shell::ui::wrappedLabel(nothing.message, palette, shell::ui::kMutedText, card));
  auto* buttons = new QWidget(card);
  auto* flow = new shell::ui::FlowLayout(buttons, shell::ui::kSpace2, shell::ui::kSpace2);
  auto* lessons =
      new shell::ui::Button(palette, QStringLiteral("Go to lessons"), shell::ui::kPrimaryButton,
                            shell::ui::kStandardButton, buttons);
  connect(lessons, &QAbstractButton::clicked, this,
          [this] { m_context.navigation.navigate(shell::ScreenId::Learn); });
  flow->addWidget(lessons);
  auto* test =
      new shell::ui::Button(palette, QStringLiteral("Take a typing test"),
                            shell::ui::kOutlineButton, shell::ui::kStandardButton, buttons);
  connect(test, &QAbstractButton::clicked, this,
          [this] { m_context.navigation.navigate(shell::ScreenId::Test); });
  flow->addWidget(test);
  column->addWidget(buttons);
  return card;
}

QWidget* WeakKeysScreen::summaryColumn(const QList<course::WeakKey>& keys) {
  const shell::ui::Palette& palette = m_context.palette;
  const keyboard::KeyboardLayout& layout = m_context.preferences.currentLayout();
  // Made without a parent; buildRound hands it straight to SideBySide.
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace3);
  column->addWidget(shell::ui::sectionHeading(palette, roundSummary(keys.size()), box));
  column->addWidget(shell::ui::wrappedLabel(
      QStringLiteral("Weakest first, from every lesson, drill, test and game on this computer."),
      palette, shell::ui::kMutedText, box));
  m_summary = new WeakKeyList(palette, box);
  QList<WeakKeyLine> lines;
  // The keys keep the order of the round, which the text above promises is weakest first.
  for (const course::WeakKey& weak : keys)
    lines.append(roundKeyLine(weak, layout));
  m_summary->setLines(lines);
  column->addWidget(m_summary);
  column->addStretch(1);
  return box;
}

// Turns the round's keys into exercises and wires the session to the learning record and to the
// result extras. Returns null when there are no exercises, which the caller must check before
// using the session.
course::ui::ExerciseSessionView* WeakKeysScreen::buildSession(const QList<course::WeakKey>& keys) {
  const keyboard::KeyboardLayout& layout = m_context.preferences.currentLayout();
  QList<course::Exercise> exercises =
      weakKeyExercises(charactersOf(keys), weakKeyRoundSeed(m_seed, m_round), layout);
  if (exercises.isEmpty()) return nullptr;
  course::SessionInputs inputs{QStringLiteral("weak keys"), &layout,          {},
                               std::move(exercises),        kPassingAccuracy, std::nullopt};
  course::SessionHandlers handlers;
  course::recordAsDrill(handlers, *m_record);
  course::ui::SessionResultExtras extras;
  // Runs after this function has returned, so the keys are captured by value. The report then
  // covers exactly the keys of this drill, even if m_roundKeys has changed since.
  extras.details = [this, keys](const course::SessionResult& result) -> QWidget* {
    return new WeakKeysReportView(m_context.palette, keys, result.keyStats,
                                  m_context.preferences.currentLayout());
  };
  extras.actions = [this](const course::SessionResult&) {
    auto* again = new shell::ui::Button(m_context.palette,
                                        QStringLiteral("New drill from your latest weak keys"),
                                        shell::ui::kOutlineButton, shell::ui::kStandardButton);
    again->setIconName(QStringLiteral("target"));
    connect(again, &QAbstractButton::clicked, this, &WeakKeysScreen::startNewRound);
    return QList<QWidget*>{again};
  };
  return new course::ui::ExerciseSessionView(m_context, std::move(inputs), std::move(handlers),
                                             std::move(extras));
}

}  // namespace keystrel::practice::ui
