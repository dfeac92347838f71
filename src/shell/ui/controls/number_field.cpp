/*
 * Reads the field's text as a number on demand and writes new values back as edits. Arrow keys and
 * screen readers both end in enter, whose text change sends the same notice as typing does. The
 * bounds limit stepping only: typed text may read as a number outside them.
 */
#include "shell/ui/controls/number_field.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace keystrel::shell::ui {
namespace {

constexpr double kAnyStepIncrement = 1;

}  // namespace

NumberField::NumberField(const Palette& palette, const QString& accessibleName,
                         const NumberBounds& bounds, QWidget* parent, const TextFieldStyle& style)
    : TextField(palette, accessibleName, parent, style), m_bounds(bounds) {
  installAccessibility();
  // Digits with at most one full stop: no sign, exponent or comma gets in.
  setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*")), this));
  // While the text is empty or a lone full stop there is no number, and no value change is
  // announced.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (const auto value = number()) notifyValueChange(this, *value);
  });
}

void NumberField::setBounds(const NumberBounds& bounds) {
  m_bounds = bounds;
}

std::optional<double> NumberField::number() const {
  bool ok = false;
  const double value = text().trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<AccessibleValue> NumberField::accessibleValue() const {
  return AccessibleValue{m_bounds.minimum, m_bounds.maximum, number(), m_bounds.step};
}

void NumberField::setAccessibleValue(double value) {
  enter(value);
}

void NumberField::keyPressEvent(QKeyEvent* event) {
  // Arrow keys on the keypad carry KeypadModifier, so they step too; with other modifiers the keys
  // go on to TextField.
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
    if (event->key() == Qt::Key_Up) return stepBy(1);
    if (event->key() == Qt::Key_Down) return stepBy(-1);
  }
  TextField::keyPressEvent(event);
}

void NumberField::stepBy(int steps) {
  const std::optional<double> current = number();
  // Text that is no number steps to the minimum, in either direction.
  double next = m_bounds.minimum;
  if (current && m_bounds.step > 0) {
    // A step lands on a multiple of the step, as from 15.5 up to 16.
    const double place = *current / m_bounds.step;
    // With a step of 1, 15.5 goes down to ceil(15.5) - 1 = 15, and 16 goes up to floor(16) + 1 =
    // 17.
    next = (steps > 0 ? std::floor(place) + steps : std::ceil(place) + steps) * m_bounds.step;
  } else if (current) {
    next = *current + steps * kAnyStepIncrement;
  }
  // std::clamp needs minimum <= maximum. A bound that is no multiple of the step can still be
  // reached.
  enter(std::clamp(next, m_bounds.minimum, m_bounds.maximum));
}

void NumberField::enter(double value) {
  selectAll();
  // Twelve significant digits drop binary rounding noise, so 0.1 + 0.2 shows as 0.3.
  insert(QString::number(value, 'g', 12));
}

}  // namespace keystrel::shell::ui
