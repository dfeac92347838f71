/*
 * Draws a thin horizontal bar filled up to a ratio and gives the percentage to screen readers as
 * its description.
 */
#include "typing/ui/progress_rule.h"

#include <algorithm>

#include <QPainter>

#include "shell/ui/palette.h"

namespace keystrel::typing::ui {

ProgressRule::ProgressRule(const shell::ui::Palette& palette, const QString& name, QWidget* parent)
    : QWidget(parent), m_palette(palette) {
  installAccessibility();
  setAccessibleName(name);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFixedHeight(4);
  connect(&palette, &shell::ui::Palette::changed, this, qOverload<>(&QWidget::update));
}

// Clamps before comparing, so 1.3 becomes 1 and a repeated call with 1.3 neither updates the
// description nor repaints.
void ProgressRule::setRatio(double ratio) {
  ratio = std::clamp(ratio, 0.0, 1.0);
  if (ratio == m_ratio) return;
  m_ratio = ratio;
  setAccessibleDescription(QString::number(percent()));
  update();
}

void ProgressRule::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const qreal radius = height() / 2.0;
  painter.setBrush(m_palette.color(shell::ColourRole::Muted));
  painter.drawRoundedRect(rect(), radius, radius);
  painter.setBrush(m_palette.color(shell::ColourRole::Primary));
  // Drawn over the full-width track: a ratio of 0.25 on a 200 px wide rule fills the left 50 px.
  painter.drawRoundedRect(QRectF(0, 0, width() * m_ratio, height()), radius, radius);
}

}  // namespace keystrel::typing::ui
