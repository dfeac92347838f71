/*
 * Wraps given content in a passive overlay panel and positions it with a function supplied by the
 * caller. showAt stores that function before it opens or lays out the overlay, because
 * panelGeometry reads it to find the position.
 */
#include "shell/ui/controls/bubble.h"

#include <algorithm>

#include <QHBoxLayout>

#include "shell/ui/controls/spacing.h"

namespace keystrel::shell::ui {
namespace {

constexpr int kWindowMargin = kSpace1;

}  // namespace

Bubble::Bubble(const Palette& palette, Motion& motion, QWidget* host,
               const OverlayPanelStyle& style, QWidget* content, QMargins padding)
    : Overlay(palette, motion, host, new OverlayPanel(palette, style, QAccessible::ToolTip), 0.0,
              kEaseOut, OverlayKind::Passive)
    , m_content(content) {
  auto* row = new QHBoxLayout(panel());
  row->setContentsMargins(padding);
  row->addWidget(content);
}

void Bubble::showAt(Placement placement) {
  m_placement = std::move(placement);
  // Fits the panel to its content, which may have changed since the last showing.
  panel()->adjustSize();
  if (isOpen()) {
    relayout();
  } else {
    open();
  }
}

QRect Bubble::panelGeometry(const QRect& area, double) const {
  const QSize size = panel()->sizeHint();
  // Nothing has been placed yet, so only the size means anything.
  if (!m_placement) return {QPoint(), size};
  QPoint topLeft = m_placement(size, area);
  const QRect inside = area.adjusted(kWindowMargin, kWindowMargin, -kWindowMargin, -kWindowMargin);
  // The inner max keeps the upper bound from dropping below the lower, which std::clamp does not
  // allow. A bubble too wide for the window then starts at the left margin.
  topLeft.setX(std::clamp(topLeft.x(), inside.left(),
                          std::max(inside.left(), inside.right() - size.width())));
  topLeft.setY(std::clamp(topLeft.y(), inside.top(),
                          std::max(inside.top(), inside.bottom() - size.height())));
  return {topLeft, size};
}

}  // namespace keystrel::shell::ui
