/*
 * Shows the learner's weak keys as a list beside a keyboard with those keys lit, and offers
 * buttons for what to do next. The constructor builds every part once, with its changing texts
 * still empty. setWeakKeys then fills them and chooses which parts are visible, for a learner with
 * weak keys or one without. Whether and how the keyboard fits is decided by placeIn, which runs
 * after new data and after a resize.
 */
#include "practice/ui/weak_keys_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "course/ui/course_labels.h"
#include "course/ui/learn_text_styles.h"
#include "keyboard/key_state.h"
#include "keyboard/ui/keyboard_column.h"
#include "keyboard/ui/on_screen_keyboard.h"
#include "practice/ui/weak_key_list.h"
#include "practice/weak_key_lines.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/flow_layout.h"

namespace keystrel::practice::ui {

WeakKeysCard::WeakKeysCard(shell::ui::AppContext& context, QWidget* parent)
    : CardWidget(context.palette, shell::ui::kRadiusExtraLarge, parent), m_context(context) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(shell::ui::kSpace6, shell::ui::kSpace6, shell::ui::kSpace6,
                          shell::ui::kSpace6);
  row->setSpacing(shell::ui::kSpace6);
  // The text column takes the spare width, and the keyboard column keeps to what it needs.
  row->addWidget(buildTextColumn(), 1);
  m_keyboardColumn = new keyboard::ui::KeyboardColumn(
      context.palette, context.motion, QStringLiteral("Keyboard with your weak keys lit"),
      QStringLiteral(
          "Your weak keys on the keyboard, in the colour of the finger that presses each one."),
      this);
  row->addWidget(m_keyboardColumn, 0, Qt::AlignTop);
}

// Creates the labels, list and buttons that setWeakKeys later updates, so it has to run before the
// first call to that method. All four buttons are made here and later shown or hidden, which
// leaves their connections in place.
QWidget* WeakKeysCard::buildTextColumn() {
  const shell::ui::Palette& palette = m_context.palette;
  auto* box = new QWidget(this);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace3);
  column->addWidget(course::ui::styledLabel(QStringLiteral("Personalised practice"), palette,
                                            course::ui::kEyebrowText, box));
  m_title = new shell::ui::HeadingLabel(QString(), shell::ui::HeadingLabel::kSectionLevel, box);
  m_title->setWordWrap(true);
  shell::ui::applyTextStyle(m_title, palette, course::ui::kPanelTitleText);
  column->addWidget(m_title);
  m_lead = shell::ui::wrappedLabel(QString(), palette, shell::ui::kMutedText, box);
  column->addWidget(m_lead);

  // Holds the small heading and the list together, so that hiding this one widget hides both.
  m_listBox = new QWidget(box);
  auto* list = new QVBoxLayout(m_listBox);
  list->setContentsMargins(0, shell::ui::kSpace1, 0, shell::ui::kSpace1);
  list->setSpacing(shell::ui::kSpace2);
  list->addWidget(course::ui::styledLabel(QStringLiteral("Weak keys, weakest first"), palette,
                                          shell::ui::kHintText, m_listBox));
  m_keys = new WeakKeyList(palette, m_listBox);
  list->addWidget(m_keys);
  column->addWidget(m_listBox);

  auto* buttons = new QWidget(box);
  auto* flow = new shell::ui::FlowLayout(buttons, shell::ui::kSpace2, shell::ui::kSpace2);
  // Captures the locals by reference, which is fine because it is called within this method alone.
  // The click handlers passed to it live longer, so they capture the card or the navigation object
  // itself.
  const auto button = [&](const QString& text, const shell::ui::ButtonLook& look,
                          std::function<void()> go) {
    auto* made = new shell::ui::Button(palette, text, look, shell::ui::kStandardButton, buttons);
    connect(made, &QAbstractButton::clicked, this, std::move(go));
    flow->addWidget(made);
    return made;
  };
  shell::Navigation& navigation = m_context.navigation;
  m_practise = button(QStringLiteral("Practise these"), shell::ui::kPrimaryButton,
                      [&navigation] { navigation.navigate(shell::ScreenId::WeakKeys); });
  // Reads m_panel at the moment of the click, so the button leads to the latest recommendation
  // without being reconnected. The check covers a panel with no recommendation, where the button
  // is hidden.
  m_recommended = button(QString(), shell::ui::kOutlineButton, [this] {
    if (m_panel.recommended)
      m_context.navigation.navigate(shell::ScreenPlace::drill(m_panel.recommended->category->id));
  });
  m_test = button(QStringLiteral("Take a typing test"), shell::ui::kPrimaryButton,
                  [&navigation] { navigation.navigate(shell::ScreenId::Test); });
  m_lessons = button(QStringLiteral("Go to lessons"), shell::ui::kOutlineButton,
                     [&navigation] { navigation.navigate(shell::ScreenId::Learn); });
  column->addWidget(buttons);

  m_hint = shell::ui::wrappedLabel(QString(), palette, shell::ui::kHintText, box);
  column->addWidget(m_hint);
  column->addStretch(1);
  return box;
}

// Replaces everything the card shows. The panel is stored first, since the title, lead, hint and
// recommended button are all taken from it, and the same layout is used for the lines, the key
// codes and the keyboard, so that they agree.
void WeakKeysCard::setWeakKeys(const QList<course::WeakKey>& weakKeys, double totalKeystrokes,
                               const keyboard::KeyboardLayout& layout) {
  m_panel = weakKeysPanel(weakKeys, totalKeystrokes, layout);
  // Kept as a member because resizeEvent needs it too, when there is no list at hand.
  m_hasWeakKeys = !weakKeys.isEmpty();
  m_title->setText(m_panel.title);
  m_title->setAccessibleName(m_panel.title);
  m_lead->setText(m_panel.lead);
  m_hint->setText(m_panel.hint);

  QList<WeakKeyLine> lines;
  keyboard::KeyHighlight highlight;
  highlight.colorized = true;
  // One pass makes both the line and the lit key for each weak key, so list and keyboard show the
  // same set. The lines keep the order in which the keys are passed, and the heading above them
  // promises weakest first, so the caller must pass them that way.
  for (const course::WeakKey& weak : weakKeys) {
    lines.append(panelKeyLine(weak, layout));
    highlight.highlightCodes.append(weakKeyCode(weak.key, layout));
  }
  m_keys->setLines(lines);
  m_listBox->setVisible(m_hasWeakKeys);
  m_practise->setVisible(m_hasWeakKeys);
  // With weak keys but no recommended category, "Practise these" stands alone. With no weak keys,
  // the typing test and the lessons take the place of both.
  m_recommended->setVisible(m_hasWeakKeys && m_panel.recommended.has_value());
  m_recommended->setText(m_panel.recommendedLabel);
  m_recommended->setAccessibleName(m_panel.recommendedSpokenAs);
  m_test->setVisible(!m_hasWeakKeys);
  m_lessons->setVisible(!m_hasWeakKeys);

  keyboard()->setKeyboardLayout(layout);
  keyboard()->setHighlight(highlight);
  // The presence of weak keys may just have changed, so the keyboard's place is worked out again
  // even though the card's size has not.
  m_keyboardColumn->placeIn(*this, m_hasWeakKeys, kLeastTextWidth);
}

QString WeakKeysCard::lead() const {
  return m_lead->text();
}

QString WeakKeysCard::hint() const {
  return m_hint->text();
}

QWidget* WeakKeysCard::keyboardColumn() const {
  return m_keyboardColumn;
}

keyboard::ui::OnScreenKeyboard* WeakKeysCard::keyboard() const {
  return m_keyboardColumn->keyboard();
}

void WeakKeysCard::resizeEvent(QResizeEvent* event) {
  CardWidget::resizeEvent(event);
  // The room left beside the text depends on the card's width, so the same decision is made again
  // at the new size.
  m_keyboardColumn->placeIn(*this, m_hasWeakKeys, kLeastTextWidth);
}

}  // namespace keystrel::practice::ui
