#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

#include "keyboard/key_definition.h"
#include "keyboard/keyboard_layout.h"

namespace keystrel::keyboard {

// The keyboard keeps this width-to-height ratio at every size.
inline constexpr double kKeyboardAspect = 15.0 / 5.2;
// Between keys and between rows, as a share of the keyboard's width.
inline constexpr double kKeyGapShare = 0.007;
inline constexpr double kRemPx = 16.0;
// At or below these widths the small legends no longer fit.
inline constexpr double kShiftLegendMinWidth = 34 * kRemPx;
inline constexpr double kAltGrLegendMinWidth = 40 * kRemPx;

struct KeyPlacement {
  KeyDefinition key;
  QRectF rect;  // the upper cell of a tall Enter reaches down over the row gap
  bool operator==(const KeyPlacement&) const = default;
};

// Where every key of a layout sits at one width, and which legends fit.
struct KeyboardGeometry {
  QSizeF size;
  double gap = 0;
  double labelPx = 0;   // main legends
  double legendPx = 0;  // shift and AltGr legends
  double modifierPx = 0;
  bool shiftLegends = false;
  bool altGrLegends = false;
  QList<KeyPlacement> keys;  // row by row, left to right
  bool operator==(const KeyboardGeometry&) const = default;
};

double keyboardHeightFor(double width);
KeyboardGeometry keyboardGeometry(const KeyboardLayout& layout, double width);
// The key under a point, or null between keys.
const KeyPlacement* keyAt(const KeyboardGeometry& geometry, const QPointF& point);

}  // namespace keystrel::keyboard
