/*
 * Takes over the measurements, geometry and painting of scroll bars and leaves other controls to
 * the proxied style. subControlRect divides the track into the thumb and the areas before and
 * after it, and drawComplexControl paints inside that same thumb rectangle, so the drawn thumb
 * lies where the mouse can grab it. useThemedScrollBars puts one style object on both bars of an
 * area.
 */
#include "shell/ui/scroll_bar_style.h"

#include <algorithm>

#include <QAbstractScrollArea>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::shell::ui {

ScrollBarStyle::ScrollBarStyle(const Palette& palette) : m_palette(palette) {}

// The opacity replaces any alpha the role's colour had.
QColor ScrollBarStyle::thumbColour(bool pressed) const {
  QColor colour = m_palette.color(ColourRole::MutedForeground);
  colour.setAlphaF(static_cast<float>(pressed ? kPressedThumbOpacity : kThumbOpacity));
  return colour;
}

int ScrollBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                const QWidget* widget) const {
  switch (metric) {
    case PM_ScrollBarExtent:
      return kExtent;
    case PM_ScrollBarSliderMin:
      return kMinimumThumb;
    default:
      return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

QRect ScrollBarStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                     SubControl subControl, const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != CC_ScrollBar || !bar)
    return QProxyStyle::subControlRect(control, option, subControl, widget);
  const QRect groove = bar->rect;
  const bool horizontal = bar->orientation == Qt::Horizontal;
  const int length = horizontal ? groove.width() : groove.height();
  // Widened before subtracting, because the distance between two int limits may not fit in an int.
  const qint64 range = qint64(bar->maximum) - bar->minimum;
  int thumb = length;
  if (range > 0) {
    // The thumb takes the page's share of the whole content: a track of 200, a range of 300 and a
    // page step of 100 give 200 × 100 / 400 = 50.
    thumb = static_cast<int>(length * qint64(bar->pageStep) / (range + bar->pageStep));
    // With a range of 9900 the same track gives 2, which is raised to 32. In a track shorter than
    // 32 the lower bound drops to the track's length, as clamp needs its bounds in order.
    thumb = std::clamp(thumb, std::min(kMinimumThumb, length), length);
  }
  // The thumb can travel only over the length it leaves free: in a track of 200 with a thumb of
  // 50, the middle value starts it at 75.
  const int start = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                            length - thumb, bar->upsideDown);
  const auto along = [&](int from, int size) {
    return horizontal ? QRect(groove.x() + from, groove.y(), size, groove.height())
                      : QRect(groove.x(), groove.y() + from, groove.width(), size);
  };
  switch (subControl) {
    case SC_ScrollBarGroove:
      return groove;
    case SC_ScrollBarSlider:
      return along(start, thumb);
    case SC_ScrollBarSubPage:
      return along(0, start);
    case SC_ScrollBarAddPage:
      return along(start + thumb, length - start - thumb);
    default:
      return {};  // no arrow buttons
  }
}

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != CC_ScrollBar || !bar) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  if (bar->maximum <= bar->minimum) return;  // nothing to scroll: a clear track
  const QRectF thumb = QRectF(subControlRect(control, option, SC_ScrollBarSlider, widget))
                           .adjusted(kThumbInset, kThumbInset, -kThumbInset, -kThumbInset);
  // Both are needed, so pressing the track beside the thumb does not darken the thumb.
  const bool pressed = (bar->state & State_Sunken) && (bar->activeSubControls & SC_ScrollBarSlider);
  // Half the shorter side gives round ends: a bar 12 wide leaves 6 after the insets, so the radius
  // is 3.
  const double radius = std::min(thumb.width(), thumb.height()) / 2;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  painter->setBrush(thumbColour(pressed));
  painter->drawRoundedRect(thumb, radius, radius);
  painter->restore();
}

void useThemedScrollBars(QAbstractScrollArea& area, const Palette& palette) {
  auto* style = new ScrollBarStyle(palette);
  // A widget does not take ownership of the style set on it, so the area is made the parent and
  // deletes it. The palette is held by reference and must outlive the style.
  style->setParent(&area);
  for (QScrollBar* bar : {area.verticalScrollBar(), area.horizontalScrollBar()}) {
    bar->setStyle(style);
    repaintOnThemeChange(bar, palette);
  }
}

}  // namespace keystrel::shell::ui
