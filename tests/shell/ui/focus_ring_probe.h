#pragma once

#include <cmath>

#include <QApplication>
#include <QImage>
#include <QRegion>
#include <QString>

#include <gtest/gtest.h>

#include "shell/ui/controls/focus_ring.h"
#include "shell/ui/palette.h"

namespace keystrel::testing {

// The ring a control draws for keyboard focus, if it draws one through FocusRing.
inline shell::ui::FocusRing* ringOf(const QWidget* control) {
  if (!control) return nullptr;
  for (auto* ring : control->window()->findChildren<shell::ui::FocusRing*>()) {
    if (ring->target() == control) return ring;
  }
  return nullptr;
}

inline double relativeLuminance(const QColor& colour) {
  const auto linear = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

inline double contrastRatio(const QColor& a, const QColor& b) {
  const double one = relativeLuminance(a) + 0.05;
  const double two = relativeLuminance(b) + 0.05;
  return std::max(one, two) / std::min(one, two);
}

inline bool nearColour(const QColor& a, const QColor& b, int tolerance = 12) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// Checks that the focused control's ring is drawn whole: all of it inside what the learner
// can see, nothing painted over it at the middle of each side, and an inner edge that sets
// it apart from whatever fills the control. `shot` is the control's window drawn now.
inline void expectRingDrawnWhole(const QWidget* control, const QImage& shot,
                                 const shell::ui::Palette& palette) {
  const QString name = control->accessibleName().isEmpty()
                           ? QString::fromUtf8(control->metaObject()->className())
                           : control->accessibleName();
  SCOPED_TRACE(name.toStdString());
  shell::ui::FocusRing* ring = ringOf(control);
  ASSERT_NE(ring, nullptr);
  ASSERT_TRUE(ring->isActive());
  ASSERT_TRUE(ring->isVisible());
  const QRect outline = ring->outline().toAlignedRect().translated(-ring->pos());
  EXPECT_TRUE((QRegion(outline) - ring->visibleRegion()).isEmpty())
      << "cut short: visible " << ring->visibleRegion().boundingRect().width() << " of "
      << outline.width();

  const shell::ui::FocusRingStyle& style = ring->style();
  const QRectF outer = ring->outline().translated(
      QPointF(ring->parentWidget()->mapTo(control->window(), QPoint(0, 0))));
  const double reach = style.offset + style.width;
  const QRectF shape = outer.adjusted(reach, reach, -reach, -reach);
  const QColor ringColour = palette.color(shell::kRingRole);
  // The middle of each side: (pixel on the ring's middle line, pixel just beyond it, pixel
  // just inside it, next to the control).
  const double mid = style.offset + style.width / 2;
  const QPointF centre = shape.center();
  const struct {
    QPointF onRing, beyond, inside;
  } sides[] = {
      {{shape.left() - mid, centre.y()},
       {outer.left() - 0.5, centre.y()},
       {shape.left() - 0.5, centre.y()}},
      {{shape.right() + mid, centre.y()},
       {outer.right() + 0.5, centre.y()},
       {shape.right() + 0.5, centre.y()}},
      {{centre.x(), shape.top() - mid},
       {centre.x(), outer.top() - 0.5},
       {centre.x(), shape.top() - 0.5}},
      {{centre.x(), shape.bottom() + mid},
       {centre.x(), outer.bottom() + 0.5},
       {centre.x(), shape.bottom() + 0.5}},
  };
  const auto pixel = [&](QPointF at) {
    return shot.pixelColor(static_cast<int>(std::floor(at.x())),
                           static_cast<int>(std::floor(at.y())));
  };
  for (const auto& side : sides) {
    const QColor under = pixel(side.beyond);
    QColor expected = ringColour;
    const double alpha = ringColour.alphaF() * style.opacity;
    expected.setRgbF(static_cast<float>(alpha * ringColour.redF() + (1 - alpha) * under.redF()),
                     static_cast<float>(alpha * ringColour.greenF() + (1 - alpha) * under.greenF()),
                     static_cast<float>(alpha * ringColour.blueF() + (1 - alpha) * under.blueF()));
    EXPECT_TRUE(nearColour(pixel(side.onRing), expected))
        << "at " << side.onRing.x() << "," << side.onRing.y() << ": "
        << pixel(side.onRing).name().toStdString() << " not " << expected.name().toStdString();
    if (style.offset >= 1) {
      EXPECT_GE(contrastRatio(pixel(side.inside), ringColour), 3.0)
          << "inner edge " << pixel(side.inside).name().toStdString();
    }
  }
}

}  // namespace keystrel::testing
