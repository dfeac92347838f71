/*
 * Shows the weak-keys card above the drill cards, which are sorted into groups. The learning
 * record feeds the weak-keys card alone, so a change there refreshes that card and leaves the
 * groups standing. A layout change affects both: the weak-keys card is refreshed in place, while
 * the groups are built anew because a drill card takes its layout at construction. m_cards lists
 * the drill cards now in use and is filled as the groups are built.
 */
#include "practice/ui/practice_screen.h"

#include <QVBoxLayout>

#include "course/learning_record_value.h"
#include "course/ui/side_by_side.h"
#include "practice/practice_category.h"
#include "practice/ui/drill_card.h"
#include "practice/ui/weak_keys_card.h"
#include "shell/interface_preferences.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/flow_layout.h"

namespace keystrel::practice::ui {
namespace {

// Below this width the hand and real-typing groups go one under the other.
constexpr int kGroupsBesideWidth = 720;

}  // namespace

PracticeScreen::PracticeScreen(shell::ui::AppContext& context, QWidget* parent)
    : ScreenPage(shell::ScreenId::Practice, context, QStringLiteral("Practice"),
                 QStringLiteral("Build accuracy and speed with focused drills. Pick a weakness, "
                                "a part of the keyboard, or real words and sentences. Nothing "
                                "here is locked."),
                 parent)
    , m_context(context)
    , m_record(new course::LearningRecordValue(context.records, context.wallClock, this))
    , m_weakKeys(new WeakKeysCard(context)) {
  m_groups = buildGroups();
  addPart(m_weakKeys);
  addPart(m_groups);
  connect(m_record, &course::LearningRecordValue::changed, this, &PracticeScreen::refreshWeakKeys);
  connect(&context.preferences, &shell::InterfacePreferencesValue::layoutChanged, this, [this] {
    refreshWeakKeys();
    rebuildGroups();
  });
  // The connections above act on later changes, so the card needs this first fill.
  refreshWeakKeys();
}

// Null when no card has the id. The pointer is good until the next layout change, which replaces
// the cards.
DrillCard* PracticeScreen::card(const QString& practiceId) const {
  for (DrillCard* card : m_cards)
    if (card->practiceId() == practiceId) return card;
  return nullptr;
}

// Builds the whole block under one widget, so that rebuildGroups can swap it as a single part. The
// group ids written here must match those of the groups and categories; a category with another
// group id would get no card.
QWidget* PracticeScreen::buildGroups() {
  auto* groups = new QWidget;
  auto* column = new QVBoxLayout(groups);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(kPartSpacing);
  column->addWidget(buildGroup(QStringLiteral("skill")));
  // Made one after the other, so the cards keep the groups' order.
  QWidget* hand = buildGroup(QStringLiteral("hand"));
  QWidget* real = buildGroup(QStringLiteral("real"));
  column->addWidget(
      new course::ui::SideBySide(hand, real, kGroupsBesideWidth, 1, 1, shell::ui::kSpace8));
  return groups;
}

// Makes one section: heading and description from the matching group, then a card for each
// category that names the group. Both loops go through the full lists, so the cards keep the
// categories' order. Each card is also added to m_cards, which is why the order of calls to this
// method matters.
QWidget* PracticeScreen::buildGroup(const QString& groupId) {
  const shell::ui::Palette& palette = m_context.palette;
  const keyboard::KeyboardLayout& layout = m_context.preferences.currentLayout();
  auto* section = new QWidget;
  auto* column = new QVBoxLayout(section);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace3);
  for (const PracticeGroup& group : practiceGroups()) {
    if (group.id != groupId) continue;
    column->addWidget(shell::ui::sectionHeading(palette, group.title, section));
    column->addWidget(
        shell::ui::wrappedLabel(group.description, palette, shell::ui::kMutedText, section));
  }
  column->addSpacing(shell::ui::kSpace1);
  auto* cards = new QWidget(section);
  auto* flow = new shell::ui::FlowLayout(cards, shell::ui::kSpace4, shell::ui::kSpace4,
                                         shell::ui::FlowLayout::Widths::EqualColumns);
  flow->setContentsMargins(0, 0, 0, 0);
  for (const PracticeCategory& category : practiceCategories()) {
    if (category.group != groupId) continue;
    auto* card = new DrillCard(palette, category, layout, cards);
    // The id is copied into the handler, which therefore does not depend on the loop's reference.
    connect(card, &QAbstractButton::clicked, this, [this, id = category.id] {
      m_context.navigation.navigate(shell::ScreenPlace::drill(id));
    });
    flow->addWidget(card);
    m_cards.append(card);
  }
  column->addWidget(cards);
  return section;
}

void PracticeScreen::refreshWeakKeys() {
  m_weakKeys->setWeakKeys(m_record->weakKeys(), m_record->totalKeystrokes(),
                          m_context.preferences.currentLayout());
}

// The cards' keys are labelled as the layout prints them.
void PracticeScreen::rebuildGroups() {
  // buildGroup appends to m_cards, so the list must be emptied before the new groups are built.
  // Otherwise it would keep the old cards in front, and card() would find one of those first.
  m_cards.clear();
  QWidget* old = m_groups;
  m_groups = buildGroups();
  replacePart(old, m_groups);
}

}  // namespace keystrel::practice::ui
