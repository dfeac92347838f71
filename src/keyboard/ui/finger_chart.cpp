/*
 * Lays out a chart of which finger presses which keys, one column per hand and one row per finger.
 * The constructor builds the heading, the texts and an empty m_columns once; rebuild then fills
 * m_columns, and runs again on each layoutChanged signal, because the keys of a finger depend on
 * the layout. The context is held by reference, so it must outlive the widget.
 */
#include "keyboard/ui/finger_chart.h"

#include <array>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "keyboard/finger_characters.h"
#include "keyboard/guide_selection.h"
#include "keyboard/key_label.h"
#include "keyboard/ui/finger_swatch.h"
#include "keyboard/ui/key_cap.h"
#include "shell/interface_preferences.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/flow_layout.h"

namespace keystrel::keyboard::ui {
namespace {

using shell::ColourRole;

constexpr shell::ui::TextStyle kChartHeading{22.0, QFont::DemiBold, ColourRole::Foreground};
constexpr shell::ui::TextStyle kHandHeading{16.0, QFont::DemiBold, ColourRole::Foreground};

struct HandColumn {
  const char* title;
  const char* rest;
  std::array<Finger, 4> fingers;
};

// The fingers run from left to right as they lie on the keyboard, so the left hand ends and the
// right hand begins with the index finger. The thumb has no row; the closing text covers it.
constexpr std::array<HandColumn, 2> kHands{{
    {"Left hand",
     "Rests on A, S, D and F.",
     {Finger::LeftPinky, Finger::LeftRing, Finger::LeftMiddle, Finger::LeftIndex}},
    {"Right hand",
     "Rests on J, K, L and semicolon.",
     {Finger::RightIndex, Finger::RightMiddle, Finger::RightRing, Finger::RightPinky}},
}};

QLabel* textLabel(const QString& text, const shell::ui::Palette& palette,
                  const shell::ui::TextStyle& style) {
  auto* label = new shell::ui::WrappedLabel(text);
  shell::ui::applyTextStyle(label, palette, style);
  return label;
}

// Puts the swatch and name on the left and lets the finger's key caps wrap in the remaining width.
// The widgets start without a parent and get one when they are added to a layout that belongs to a
// widget, so the caller must add the returned row to one.
QWidget* fingerRow(shell::ui::AppContext& context, Finger finger) {
  const KeyboardLayout& layout = context.preferences.currentLayout();
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(shell::ui::kSpace1_5);
  // The swatch and the name stay level with the first row of keys when the keys wrap.
  auto* head = new QWidget;
  head->setFixedHeight(kKeyCapSm.height);
  auto* headLine = new QHBoxLayout(head);
  headLine->setContentsMargins(0, 0, 0, 0);
  headLine->setSpacing(shell::ui::kSpace1_5);
  headLine->addWidget(new FingerSwatch(context.palette, finger));
  auto* name = textLabel(fingerName(finger), context.palette, shell::ui::kSmallText);
  name->setWordWrap(false);
  // A shared minimum width lets the key caps start at the same place in each row, as long as no
  // name is wider.
  name->setMinimumWidth(96);
  headLine->addWidget(name);
  line->addWidget(head, 0, Qt::AlignTop);
  auto* keys = new QWidget;
  auto* caps = new shell::ui::FlowLayout(keys, shell::ui::kSpace1_5, shell::ui::kSpace1_5);
  for (const QString& character : fingerCharacters(finger, layout)) {
    auto* cap = new KeyCap(context.palette, chartLabel(character, layout));
    cap->setFinger(finger);
    cap->setTone(KeyCapTone::Hint);
    // The cap shows the text from chartLabel, while assistive tools are given the one from
    // keyLabel.
    cap->setAccessibleName(keyLabel(character, layout));
    caps->addWidget(cap);
  }
  line->addWidget(keys, 1);
  return row;
}

}  // namespace

FingerChart::FingerChart(shell::ui::AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_columns(new QWidget) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace3);
  column->addWidget(
      textLabel(QStringLiteral("The full finger chart"), context.palette, kChartHeading));
  column->addWidget(textLabel(
      QStringLiteral("Each finger covers a diagonal column running from the number row down to "
                     "the bottom row. The index fingers cover two columns each, which is why "
                     "they do the most work."),
      context.palette, shell::ui::kPageLeadText));
  // Made once and kept: a widget takes just one layout, and rebuild casts this one to QHBoxLayout,
  // so its type must stay the same.
  new QHBoxLayout(m_columns);
  m_columns->layout()->setContentsMargins(0, shell::ui::kSpace2, 0, shell::ui::kSpace2);
  column->addWidget(m_columns);
  column->addWidget(textLabel(
      QStringLiteral("Either thumb presses the space bar, and the pinky on the opposite hand "
                     "holds Shift for a capital or a symbol. Every one of the 8 fingers above "
                     "keeps its own colour: when a key lights up on the keyboard, and on the "
                     "finger that presses it."),
      context.palette, shell::ui::kMutedText));
  connect(&context.preferences, &shell::InterfacePreferencesValue::layoutChanged, this,
          &FingerChart::rebuild);
  rebuild();
}

void FingerChart::rebuild() {
  auto* columns = static_cast<QHBoxLayout*>(m_columns->layout());
  while (QLayoutItem* item = columns->takeAt(0)) {
    // takeAt hands over the item, and deleting an item does not delete its widget, so both need a
    // delete. The widget goes first, since it is reached through the item.
    delete item->widget();
    delete item;
  }
  columns->setSpacing(shell::ui::kSpace8);
  for (const HandColumn& hand : kHands) {
    auto* box = new QWidget;
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(shell::ui::kSpace2);
    rows->addWidget(textLabel(QString::fromUtf8(hand.title), m_context.palette, kHandHeading));
    rows->addWidget(
        textLabel(QString::fromUtf8(hand.rest), m_context.palette, shell::ui::kMutedText));
    for (Finger finger : hand.fingers)
      rows->addWidget(fingerRow(m_context, finger));
    // Takes up the spare height, so that the rows stay at the top.
    rows->addStretch(1);
    columns->addWidget(box, 1);
  }
}

}  // namespace keystrel::keyboard::ui
