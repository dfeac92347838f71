/*
 * Draws a rounded track and over it a fill that glides towards the current ratio. setRatio stores
 * the new ratio at once, which is what percent and accessibility report, and starts the tween;
 * each tween value then repaints the strip between the fill's last end and its new one. The drawn
 * width therefore lags behind the reported value.
 */
#include "input/ui/progress_rule.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"
#include "shell/ui/tween.h"

namespace keystrel::input::ui {
namespace {

constexpr double kGlideMs = 300;
// Control points on the diagonal give constant speed.
constexpr shell::CubicBezier kLinear{0.0, 0.0, 1.0, 1.0};

}  // namespace

ProgressRule::ProgressRule(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                           const QString& name, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_fill(new shell::ui::Tween(motion, kGlideMs, kLinear, this)) {
  installAccessibility();
  setAccessibleName(name);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFixedHeight(4);
  shell::ui::repaintOnThemeChange(this, palette);
  connect(m_fill, &shell::ui::Tween::valueChanged, this, &ProgressRule::repaintMovedEnd);
}

void ProgressRule::setRatio(double ratio) {
  ratio = std::clamp(ratio, 0.0, 1.0);
  if (ratio == m_ratio) return;
  // Assistive technology hears only of whole percents: going from 0.501 to 0.504 stays at 50 and
  // is not announced.
  const int before = percent();
  m_ratio = ratio;
  if (percent() != before) notifyValueChange(this, percent());
  m_fill->animateTo(ratio);
}

void ProgressRule::repaintMovedEnd() {
  // Smaller and larger end rather than old and new, because the ratio can also fall.
  const double before = std::min(m_shownFill, m_fill->value()) * width();
  const double after = std::max(m_shownFill, m_fill->value()) * width();
  m_shownFill = m_fill->value();
  // The rounded end reaches back one height from the fill's edge; a pixel more either side
  // takes in the antialiasing.
  const int left = std::max(0, static_cast<int>(std::floor(before)) - height() - 1);
  const int right = static_cast<int>(std::ceil(after)) + 1;
  update(QRect(left, 0, right - left, height()));
}

void ProgressRule::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setClipRect(event->rect());
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const qreal radius = height() / 2.0;
  painter.setBrush(m_palette.color(shell::ColourRole::Muted));
  painter.drawRoundedRect(rect(), radius, radius);
  painter.setBrush(m_palette.color(shell::ColourRole::Primary));
  painter.drawRoundedRect(QRectF(0, 0, width() * m_fill->value(), height()), radius, radius);
}

}  // namespace keystrel::input::ui
