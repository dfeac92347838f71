/*
 * Shows a list of options as buttons and keeps at most one index chosen. The option list and the
 * button list run in parallel, so an index into one is valid in the other, and m_chosen is such an
 * index or -1. Clicks, keys and setValue all end in choose, which sets the checks, then the tab
 * stop, then emits the signal; setOptions rebuilds both lists and finds the earlier choice again
 * by its value.
 */
#include "shell/ui/controls/radio_group.h"

#include <QBoxLayout>
#include <QKeyEvent>

#include "shell/ui/controls/radio_button.h"
#include "shell/ui/flow_layout.h"

namespace keystrel::shell::ui {

RadioGroup::RadioGroup(const Palette& palette, const QString& accessibleName,
                       const QVector<RadioOption>& options, Qt::Orientation orientation,
                       QWidget* parent, const RadioButtonStyle& style)
    : QWidget(parent), m_palette(palette), m_style(style), m_orientation(orientation) {
  if (orientation == Qt::Vertical)
    m_layout = new QBoxLayout(QBoxLayout::TopToBottom, this);
  else
    m_layout = new FlowLayout(this, style.spacing, style.spacing);
  installAccessibility();
  setAccessibleName(accessibleName);
  m_layout->setContentsMargins(0, 0, 0, 0);
  m_layout->setSpacing(style.spacing);
  setOptions(options);
}

void RadioGroup::setOptions(const QVector<RadioOption>& options) {
  // Read before the lists are replaced, since value() looks up m_chosen in the old options.
  const QString kept = value();
  qDeleteAll(m_buttons);
  m_buttons.clear();
  // The closing stretch has no widget, so it outlives the buttons; left here, each rebuild would
  // add another.
  while (QLayoutItem* item = m_layout->takeAt(0))
    delete item;
  m_options = options;
  m_chosen = -1;
  for (const RadioOption& option : options) {
    auto* button = new RadioButton(m_palette, option.label, this, m_style);
    button->setEnabled(option.enabled);
    if (!option.accessibleName.isEmpty()) button->setAccessibleName(option.accessibleName);
    // Checking a button from code does not emit clicked, so the setChecked calls in choose cannot
    // lead back here.
    connect(button, &QAbstractButton::clicked, this, [this, button] { choose(indexOf(button)); });
    m_layout->addWidget(button);
    m_buttons.append(button);
  }
  // The cast holds because the constructor makes a QBoxLayout exactly when the orientation is
  // vertical.
  if (m_orientation == Qt::Vertical) static_cast<QBoxLayout*>(m_layout)->addStretch();
  for (int i = 0; i < m_options.size(); ++i) {
    if (m_options[i].value == kept) m_chosen = i;
  }
  for (int i = 0; i < m_buttons.size(); ++i)
    m_buttons[i]->setChecked(i == m_chosen);
  updateTabStop();
  // A value that survives under a new index is not announced, only one that is gone.
  if (m_chosen < 0 && !kept.isEmpty()) Q_EMIT valueChanged(QString());
}

void RadioGroup::setOptionEnabled(const QString& value, bool enabled) {
  for (int i = 0; i < m_options.size(); ++i) {
    if (m_options[i].value != value) continue;
    m_options[i].enabled = enabled;
    m_buttons[i]->setEnabled(enabled);
  }
  // Disabling the chosen option leaves it chosen; only the tab stop moves, to the first enabled
  // option.
  updateTabStop();
}

void RadioGroup::setOptionAccessibleName(const QString& value, const QString& name) {
  for (int i = 0; i < m_options.size(); ++i) {
    if (m_options[i].value != value) continue;
    m_options[i].accessibleName = name;
    m_buttons[i]->setAccessibleName(name.isEmpty() ? m_options[i].label : name);
  }
}

QString RadioGroup::value() const {
  return m_chosen >= 0 ? m_options[m_chosen].value : QString();
}

void RadioGroup::setValue(const QString& value) {
  // An unknown value leaves -1, which clears the choice.
  int index = -1;
  for (int i = 0; i < m_options.size(); ++i) {
    if (m_options[i].value == value) index = i;
  }
  choose(index);
}

RadioButton* RadioGroup::button(const QString& value) const {
  for (int i = 0; i < m_options.size(); ++i) {
    if (m_options[i].value == value) return m_buttons[i];
  }
  return nullptr;
}

void RadioGroup::choose(int index) {
  // A click on the chosen option leaves it chosen: the button has already checked itself.
  for (int i = 0; i < m_buttons.size(); ++i)
    m_buttons[i]->setChecked(i == index);
  if (index == m_chosen) return;
  // Set before the next two calls, as both read it.
  m_chosen = index;
  updateTabStop();
  Q_EMIT valueChanged(value());
}

std::vector<bool> RadioGroup::enabledOptions() const {
  std::vector<bool> enabled;
  enabled.reserve(static_cast<size_t>(m_options.size()));
  for (const RadioOption& option : m_options)
    enabled.push_back(option.enabled);
  return enabled;
}

int RadioGroup::indexOf(const QWidget* widget) const {
  for (int i = 0; i < m_buttons.size(); ++i) {
    if (m_buttons[i] == widget) return i;
  }
  return -1;
}

void RadioGroup::updateTabStop() {
  const std::optional<int> stop =
      radioTabStop(enabledOptions(), m_chosen >= 0 ? std::optional(m_chosen) : std::nullopt);
  // With no enabled option stop is empty and equals no index, so Tab reaches none of the buttons.
  for (int i = 0; i < m_buttons.size(); ++i)
    m_buttons[i]->setFocusPolicy(stop == i ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::keyPressEvent(QKeyEvent* event) {
  const std::optional<RadioMove> move = radioMoveForKey(event->key());
  // Arrows on the numeric keypad carry this modifier and should still count as plain arrows.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (!move || modifiers != Qt::NoModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  // The move starts from the focused option, which a click may have made differ from the chosen
  // one.
  const int from = indexOf(focusWidget());
  const std::optional<int> target =
      radioMoveTarget(enabledOptions(), from >= 0 ? from : m_chosen, *move);
  if (target) {
    choose(*target);
    m_buttons[*target]->setFocus(Qt::OtherFocusReason);
  }
  event->accept();
}

}  // namespace keystrel::shell::ui
