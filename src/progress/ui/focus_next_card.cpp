/*
 * Shows a card with the weak keys as tiles and a button that leads to practising them. One method,
 * refresh(), reads the weak keys and the current keyboard layout, turns them into tiles and builds
 * a new body under the fixed heading. It runs once from the constructor and again whenever the
 * learning record or the layout changes. Without weak keys the body is just its text.
 */
#include "progress/ui/focus_next_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "course/learning_record_value.h"
#include "course/ui/step_button.h"
#include "keyboard/ui/key_cap.h"
#include "shell/interface_preferences.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/accessible_phrase.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/flow_layout.h"

namespace keystrel::progress::ui {
namespace {

using shell::ColourRole;

constexpr shell::ui::TextStyle kTileAccuracy{14.0, QFont::DemiBold, ColourRole::Foreground,
                                             shell::ui::TextFamily::Mono};

// Makes one tile: the key cap on the left, with the accuracy above the finger text on the right.
QWidget* keyTile(const shell::ui::Palette& palette, const WeakKeyTile& tile) {
  auto* box = new shell::ui::AccessiblePhrase;
  // The whole tile gets one spoken name, so that its parts are heard together: label K, accuracy
  // 81% and finger text "Right middle" would give "K, 81% accurate, Right middle". Passing all
  // three to one arg() call fills them in a single pass, so a percent sign in a key's label is not
  // taken for a placeholder.
  box->setAccessibleName(
      QStringLiteral("%1, %2 accurate, %3").arg(tile.label, tile.accuracy, tile.fingerText));
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(shell::ui::kSpace2);
  auto* cap = new keyboard::ui::KeyCap(palette, tile.label, box);
  cap->setStyle(keyboard::ui::kKeyCapMd);
  cap->setFinger(tile.finger);
  // A tile may come without a finger, and its cap then gets the neutral tone.
  cap->setTone(tile.finger ? keyboard::ui::KeyCapTone::Hint : keyboard::ui::KeyCapTone::Neutral);
  row->addWidget(cap);
  auto* words = new QVBoxLayout;
  words->setSpacing(0);
  auto* accuracy = new QLabel(tile.accuracy, box);
  shell::ui::applyTextStyle(accuracy, palette, kTileAccuracy);
  words->addWidget(accuracy);
  auto* finger = new QLabel(tile.fingerText, box);
  shell::ui::applyTextStyle(finger, palette, shell::ui::kHintText);
  words->addWidget(finger);
  row->addLayout(words);
  return box;
}

}  // namespace

FocusNextCard::FocusNextCard(shell::ui::AppContext& context, QWidget* parent)
    : CardWidget(context.palette, shell::ui::kRadiusExtraLarge, parent)
    , m_context(context)
    , m_record(new course::LearningRecordValue(context.records, context.wallClock, this)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(shell::ui::kSpace6, shell::ui::kSpace6, shell::ui::kSpace6,
                             shell::ui::kSpace6);
  column->setSpacing(shell::ui::kSpace2);
  column->addWidget(shell::ui::sectionHeading(context.palette, QStringLiteral("Focus next"), this));
  // The tiles are worked out from both the record and the layout, so a change in either one needs
  // a full refresh.
  connect(m_record, &course::LearningRecordValue::changed, this, &FocusNextCard::refresh);
  connect(&context.preferences, &shell::InterfacePreferencesValue::layoutChanged, this,
          &FocusNextCard::refresh);
  refresh();
}

// Builds the new body completely before it takes the place of the old one. The heading is not part
// of the body and stays as it is.
void FocusNextCard::refresh() {
  const shell::ui::Palette& palette = m_context.palette;
  const keyboard::KeyboardLayout& keys = m_context.preferences.currentLayout();
  const QList<course::WeakKey> weak = m_record->weakKeys();
  m_tiles = focusNextTiles(weak, keys);

  auto* body = new QWidget(this);
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace4);
  column->addWidget(shell::ui::wrappedLabel(focusNextText(weak, m_record->totalKeystrokes()),
                                            palette, shell::ui::kMutedText, body));
  // The old button belongs to the old body, which is deleted below. Without this reset
  // practiseButton() would return a dangling pointer once the last weak key is gone.
  m_practise = nullptr;
  if (!m_tiles.isEmpty()) {
    // Inside this block the name keys means the widget that holds the tiles and hides the keyboard
    // layout of the same name above.
    auto* keys = new QWidget(body);
    auto* flow = new shell::ui::FlowLayout(keys, shell::ui::kSpace5, shell::ui::kSpace3);
    for (const WeakKeyTile& tile : m_tiles)
      flow->addWidget(keyTile(palette, tile));
    column->addWidget(keys);
    auto* practise =
        new course::ui::StepButton(palette, QStringLiteral("Practise these keys"),
                                   course::StepSymbol::Arrow, shell::ui::kPrimaryButton, body);
    practise->setMetrics(shell::ui::kLargeButton);
    connect(practise, &QAbstractButton::clicked, this,
            [this] { m_context.navigation.navigate(shell::ScreenId::WeakKeys); });
    column->addWidget(practise, 0, Qt::AlignLeft);
    // The member is set only here, so it is null exactly when there are no tiles.
    m_practise = practise;
  }
  if (m_body) {
    layout()->replaceWidget(m_body, body);
    delete m_body;
  } else {
    layout()->addWidget(body);
  }
  m_body = body;
}

}  // namespace keystrel::progress::ui
