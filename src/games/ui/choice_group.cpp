/*
 * Draws a single choice as a grid of cards and keeps the choice as an index, m_chosen, into
 * m_buttons. The group, not Qt's own exclusivity, decides which card is checked: it sets the state
 * of each card again whenever the choice or the list changes, then moves the Tab stop. Clicks and
 * arrow keys both end in choose(), which emits `chosen` if the choice is a new one, while setValue
 * and setOptions change it silently. Cards leave the arrow keys unhandled so that they travel up
 * to the group.
 */
#include "games/ui/choice_group.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "shell/ui/controls/button_keys.h"
#include "shell/ui/controls/focus_ring.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/radio_navigation.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::games::ui {
namespace {

using shell::ColourRole;
using shell::ui::RadioMove;

constexpr double kUnavailableOpacity = 0.45;
// These measures are shared by heightForWidth and paintEvent. The two must add them up alike, or
// text is cut off or the card is left with spare room.
constexpr int kPaddingX = shell::ui::kSpace3;
constexpr int kPaddingY = shell::ui::kSpace2_5;
constexpr int kLineGap = shell::ui::kSpace0_5;
constexpr int kCheck = 14;
constexpr int kCheckGap = shell::ui::kSpace1;
constexpr int kLeastWidth = 64;
constexpr shell::ui::TextStyle kName{14.0, QFont::DemiBold, ColourRole::Foreground};
constexpr shell::ui::TextStyle kDescription{12.0, std::nullopt, ColourRole::MutedForeground};
constexpr shell::ui::TextStyle kLabel{14.0, QFont::DemiBold, ColourRole::Foreground};

// Measures wrapped text in a box tall enough not to limit it. A width of zero or less counts as 1,
// and empty text takes no height, which is how a card without a description loses its second line.
int textHeight(const QFont& font, const QString& text, int width) {
  if (text.isEmpty()) return 0;
  return QFontMetrics(font)
      .boundingRect(QRect(0, 0, std::max(1, width), 10000), Qt::TextWordWrap, text)
      .height();
}

}  // namespace

// Exclusivity stays off because the group unchecks the other cards itself. Focus starts as
// click-only until updateTabStop picks a card for Tab. Whether the option is disabled is read once
// here, so changing it later takes new cards from setOptions.
ChoiceOptionButton::ChoiceOptionButton(const shell::ui::Palette& palette,
                                       const ChoiceOption& option, QWidget* parent)
    : QAbstractButton(parent)
    , m_palette(palette)
    , m_option(option)
    , m_ring(new shell::ui::FocusRing(palette, this, shell::ui::kFocusOutline)) {
  installAccessibility();
  setCheckable(true);
  setAutoExclusive(false);
  setFocusPolicy(Qt::ClickFocus);
  setEnabled(!option.disabled);
  setText(option.name);
  setAccessibleName(option.name);
  setAccessibleDescription(option.description);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  m_ring->setRadius(shell::ui::kRadiusLarge);
  shell::ui::repaintOnThemeChange(this, palette);
}

// Gives the left, top and width that the text may use; the height is left at 0 because callers
// work it out from the text.
QRectF ChoiceOptionButton::textArea(int width) const {
  return {static_cast<double>(kPaddingX), static_cast<double>(kPaddingY),
          static_cast<double>(std::max(1, width - 2 * kPaddingX)), 0};
}

int ChoiceOptionButton::heightForWidth(int width) const {
  const int inner = static_cast<int>(textArea(width).width());
  // Room for the check mark is taken off whether or not the card is chosen, so choosing it never
  // makes the name wrap differently here or the card grow.
  const int name = textHeight(shell::ui::fontFor(kName), m_option.name, inner - kCheck - kCheckGap);
  const int description = textHeight(shell::ui::fontFor(kDescription), m_option.description, inner);
  // With a name 17 high and a description 30 high this is both paddings plus 17, the line gap and
  // 30. A name lower than the check mark counts as 14.
  return 2 * kPaddingY + std::max(name, kCheck) + (description > 0 ? kLineGap + description : 0);
}

QSize ChoiceOptionButton::sizeHint() const {
  // Wide enough for the whole name on one line beside the check mark, but no narrower than 64.
  const int width = std::max(
      kLeastWidth, QFontMetrics(shell::ui::fontFor(kName)).horizontalAdvance(m_option.name) +
                       2 * kPaddingX + kCheck + kCheckGap);
  return {width, heightForWidth(width)};
}

QSize ChoiceOptionButton::minimumSizeHint() const {
  return {kLeastWidth, heightForWidth(kLeastWidth)};
}

void ChoiceOptionButton::addAccessibleStates(QAccessible::State& state) const {
  state.checkable = true;
  state.checked = isChecked();
}

// Qt calls this from setChecked. The flag in `changed` says which state changed, not its new
// value, so it is true for unchecking as well.
void ChoiceOptionButton::checkStateSet() {
  QAccessible::State changed;
  changed.checked = true;
  notifyStateChange(this, changed);
  update();
}

void ChoiceOptionButton::keyPressEvent(QKeyEvent* event) {
  if (shell::ui::clickOnEnter(*this, *event)) return;
  if (shell::ui::radioMoveForKey(event->key())) {
    // An ignored key event goes on to the parent widget, where ChoiceGroup::keyPressEvent handles
    // it. Passed to QAbstractButton instead, it would meet Qt's own arrow key handling.
    event->ignore();  // the group moves
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

void ChoiceOptionButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (!isEnabled()) painter.setOpacity(kUnavailableOpacity);
  const bool chosen = isChecked();
  // A one pixel pen is centred on its path, so the path runs half a pixel inside the edge: on a
  // card 100 wide it goes from 0.5 to 99.5 and the line covers 0 to 100.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath shape;
  shape.addRoundedRect(box, shell::ui::kRadiusLarge, shell::ui::kRadiusLarge);
  painter.fillPath(shape, m_palette.color(chosen ? ColourRole::Primary : ColourRole::Card));
  painter.setPen(QPen(m_palette.color(chosen ? ColourRole::Primary : ColourRole::Border), 1.0));
  painter.drawPath(shape);

  const QColor nameColour = chosen ? m_palette.color(ColourRole::PrimaryForeground)
                                   : m_palette.color(ColourRole::Foreground);
  const QColor descriptionColour =
      chosen ? nameColour : m_palette.color(ColourRole::MutedForeground);
  const QRectF area = textArea(width());
  double x = area.left();
  const int nameWidth = static_cast<int>(area.width());
  // The same measure as in heightForWidth, check mark room included, so the description starts
  // where the card's height allowed for it.
  const int nameHeight = std::max(
      kCheck, textHeight(shell::ui::fontFor(kName), m_option.name, nameWidth - kCheck - kCheckGap));
  if (chosen) {
    const QPixmap& check =
        m_check.get(QStringLiteral("check"), nameColour, kCheck, devicePixelRatioF());
    // Centres the mark on the name: beside a name 34 high it starts 10 below the top of the text.
    painter.drawPixmap(QPointF(x, area.top() + (nameHeight - kCheck) / 2.0), check);
    x += kCheck + kCheckGap;
  }
  painter.setFont(shell::ui::fontFor(kName));
  painter.setPen(nameColour);
  painter.drawText(QRectF(x, area.top(), area.right() - x, nameHeight),
                   Qt::TextWordWrap | Qt::AlignVCenter | Qt::AlignLeft, m_option.name);
  if (m_option.description.isEmpty()) return;
  painter.setFont(shell::ui::fontFor(kDescription));
  painter.setPen(descriptionColour);
  painter.drawText(QRectF(area.left(), area.top() + nameHeight + kLineGap, area.width(),
                          height() - area.top() - nameHeight - kLineGap),
                   Qt::TextWordWrap | Qt::AlignTop | Qt::AlignLeft, m_option.description);
}

// `columns` is raised to at least 1 because setOptions divides by it.
ChoiceGroup::ChoiceGroup(const shell::ui::Palette& palette, const QString& question,
                         const QString& label, const QVector<ChoiceOption>& options, int columns,
                         QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_question(question)
    , m_columns(std::max(1, columns))
    , m_hint(new shell::ui::WrappedLabel(this))
    , m_grid(new QGridLayout()) {
  installAccessibility();
  setAccessibleName(label);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace1);
  auto* title = new shell::ui::WrappedLabel(this);
  title->setText(label);
  shell::ui::applyTextStyle(title, palette, kLabel);
  column->addWidget(title);
  shell::ui::applyTextStyle(m_hint, palette, shell::ui::kHintText);
  m_hint->hide();
  column->addWidget(m_hint);
  column->addSpacing(shell::ui::kSpace1);
  m_grid->setContentsMargins(0, 0, 0, 0);
  m_grid->setSpacing(shell::ui::kSpace2);
  column->addLayout(m_grid);
  setOptions(options);
}

void ChoiceGroup::setHint(const QString& hint) {
  m_hint->setText(hint);
  // A hidden label takes no room in the column, so a group without a hint closes up.
  m_hint->setVisible(!hint.isEmpty());
  setAccessibleDescription(hint);
}

void ChoiceGroup::setOptions(const QVector<ChoiceOption>& options) {
  // Read before the cards are deleted, since value() looks into m_buttons. The choice is kept by
  // id, not by place: if "b" moves from index 1 to 0, m_chosen becomes 0, and if it is gone,
  // nothing is chosen. No signal tells of that.
  const QString kept = value();
  qDeleteAll(m_buttons);
  m_buttons.clear();
  m_chosen = -1;
  for (int i = 0; i < options.size(); ++i) {
    auto* button = new ChoiceOptionButton(m_palette, options[i], this);
    // The captured index stays right because the cards are always replaced together, never one at
    // a time.
    connect(button, &QAbstractButton::clicked, this, [this, i] { choose(i); });
    // With three columns, option 4 goes to row 1, column 1.
    m_grid->addWidget(button, i / m_columns, i % m_columns);
    m_buttons.append(button);
    if (options[i].id == kept) m_chosen = i;
  }
  for (int c = 0; c < m_columns; ++c)
    m_grid->setColumnStretch(c, 1);
  for (int i = 0; i < m_buttons.size(); ++i)
    m_buttons[i]->setChecked(i == m_chosen);
  updateTabStop();
}

QString ChoiceGroup::value() const {
  return m_chosen >= 0 ? m_buttons[m_chosen]->option().id : QString();
}

// Shows a choice without emitting `chosen`, and an unknown id clears it. Ids must differ within a
// group: here the last match wins, while button() returns the first.
void ChoiceGroup::setValue(const QString& id) {
  m_chosen = -1;
  for (int i = 0; i < m_buttons.size(); ++i) {
    if (m_buttons[i]->option().id == id) m_chosen = i;
  }
  for (int i = 0; i < m_buttons.size(); ++i)
    m_buttons[i]->setChecked(i == m_chosen);
  updateTabStop();
}

ChoiceOptionButton* ChoiceGroup::button(const QString& id) const {
  for (ChoiceOptionButton* button : m_buttons) {
    if (button->option().id == id) return button;
  }
  return nullptr;
}

// Every choice by the player passes here, and a disabled card or an index out of range is dropped.
// The cards are updated before the signal, so a listener that asks for value() gets the new one.
// Choosing the current option again emits nothing.
void ChoiceGroup::choose(int index) {
  if (index < 0 || index >= m_buttons.size() || !m_buttons[index]->isEnabled()) return;
  const bool changed = index != m_chosen;
  setValue(m_buttons[index]->option().id);
  if (changed) Q_EMIT chosen(value());
}

// In the same order as m_buttons, so the indexes that the radio helpers return can be used on it
// directly.
std::vector<bool> ChoiceGroup::enabledOptions() const {
  std::vector<bool> enabled;
  for (const ChoiceOptionButton* button : m_buttons)
    enabled.push_back(button->isEnabled());
  return enabled;
}

void ChoiceGroup::updateTabStop() {
  const std::optional<int> stop = shell::ui::radioTabStop(
      enabledOptions(), m_chosen >= 0 ? std::optional(m_chosen) : std::nullopt);
  // An empty `stop` equals no index, so all cards then take focus by click alone.
  for (int i = 0; i < m_buttons.size(); ++i)
    m_buttons[i]->setFocusPolicy(stop == i ? Qt::StrongFocus : Qt::ClickFocus);
}

void ChoiceGroup::keyPressEvent(QKeyEvent* event) {
  const std::optional<RadioMove> move = shell::ui::radioMoveForKey(event->key());
  // Arrow keys can carry the keypad modifier on some platforms, so it is left out of the test.
  // With Ctrl, Shift or another modifier the key is not a move and goes to the base class.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (!move || modifiers != Qt::NoModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  // The move starts from the focused card, which may differ from the chosen one, and falls back to
  // the choice when no card has focus.
  int from = m_chosen;
  for (int i = 0; i < m_buttons.size(); ++i) {
    if (m_buttons[i] == focusWidget()) from = i;
  }
  const std::optional<int> target = shell::ui::radioMoveTarget(enabledOptions(), from, *move);
  if (target) {
    // Choosing comes first, so the card is already the Tab stop when it takes focus.
    choose(*target);
    m_buttons[*target]->setFocus(Qt::OtherFocusReason);
  }
  // Accepted even when there is nowhere to move, so the key does not go on to a parent.
  event->accept();
}

}  // namespace keystrel::games::ui
