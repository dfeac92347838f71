#include "keyboard/ui/finger_pill.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include "shell/ui/controls/button_keys.h"
#include "shell/ui/fonts.h"
#include "shell/ui/palette.h"

namespace keystrel::keyboard::ui {
namespace {

using shell::ColourRole;

constexpr int kHeight = 32;
constexpr int kDot = 10;
constexpr int kPaddingX = 12;
constexpr int kGap = 8;
constexpr double kTextPx = 13;

}  // namespace

FingerPill::FingerPill(const shell::ui::Palette& palette, Finger finger, const QString& text,
                       QWidget* parent)
    : QAbstractButton(parent), m_palette(palette), m_finger(finger) {
  installAccessibility();
  setText(text);
  setCheckable(true);
  setCursor(Qt::PointingHandCursor);
  setFont(shell::ui::interfaceFont(kTextPx, QFont::Medium));
  connect(&palette, &shell::ui::Palette::changed, this, qOverload<>(&QWidget::update));
}

QSize FingerPill::sizeHint() const {
  const double textWidth = QFontMetricsF(font()).horizontalAdvance(text());
  return {static_cast<int>(std::ceil(2 * kPaddingX + kDot + kGap + textWidth)), kHeight};
}

void FingerPill::addAccessibleStates(QAccessible::State& state) const {
  state.checkable = true;
  state.checked = isChecked();
}

void FingerPill::checkStateSet() {
  QAccessible::State changed;
  changed.checked = true;
  notifyStateChange(this, changed);
  update();
}

void FingerPill::keyPressEvent(QKeyEvent* event) {
  if (!shell::ui::clickOnEnter(*this, *event)) QAbstractButton::keyPressEvent(event);
}

void FingerPill::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath path;
  path.addRoundedRect(body, body.height() / 2, body.height() / 2);
  const bool pressed = isChecked();
  painter.fillPath(path, m_palette.color(pressed ? ColourRole::Accent : ColourRole::Background));
  const bool focused = hasFocus();
  painter.strokePath(path, QPen(m_palette.color(focused   ? shell::kRingRole
                                                : pressed ? ColourRole::Foreground
                                                          : ColourRole::Border),
                                focused ? 2 : 1));
  painter.setPen(Qt::NoPen);
  painter.setBrush(m_palette.color(m_finger));
  painter.drawEllipse(QRectF(kPaddingX, (height() - kDot) / 2.0, kDot, kDot));
  painter.setPen(m_palette.color(pressed ? ColourRole::AccentForeground : ColourRole::Foreground));
  painter.drawText(QRectF(kPaddingX + kDot + kGap, 0, width(), height()),
                   Qt::AlignVCenter | Qt::AlignLeft, text());
}

}  // namespace keystrel::keyboard::ui
