#include "keyboard/keyboard_geometry.h"

#include <algorithm>

namespace keystrel::keyboard {
namespace {

constexpr double kLabelShare = 0.019;
constexpr double kLabelMinPx = 0.75 * kRemPx;
constexpr double kLabelMaxPx = 0.9375 * kRemPx;
constexpr double kLegendScale = 0.72;
constexpr double kModifierScale = 0.78;

}  // namespace

double keyboardHeightFor(double width) {
  return width / kKeyboardAspect;
}

KeyboardGeometry keyboardGeometry(const KeyboardLayout& layout, double width) {
  KeyboardGeometry geometry;
  const double height = keyboardHeightFor(width);
  geometry.size = QSizeF(width, height);
  geometry.gap = width * kKeyGapShare;
  geometry.labelPx = std::clamp(width * kLabelShare, kLabelMinPx, kLabelMaxPx);
  geometry.legendPx = geometry.labelPx * kLegendScale;
  geometry.modifierPx = geometry.labelPx * kModifierScale;
  geometry.shiftLegends = width > kShiftLegendMinWidth;
  geometry.altGrLegends = width > kAltGrLegendMinWidth;

  // Each step includes one gap, so the last key ends exactly at the edge.
  const double column = (width + geometry.gap) / layout.units;
  const qsizetype rowCount = std::max<qsizetype>(layout.rows.size(), 1);
  const double rowStep = (height + geometry.gap) / static_cast<double>(rowCount);
  for (qsizetype row = 0; row < layout.rows.size(); ++row) {
    int units = 0;
    for (const KeyDefinition& key : layout.rows.at(row).keys) {
      QRectF rect(units * column, row * rowStep, key.units * column - geometry.gap,
                  rowStep - geometry.gap);
      if (key.join == KeyJoin::Down) rect.setHeight(rect.height() + geometry.gap);
      geometry.keys.append({key, rect});
      units += key.units;
    }
  }
  return geometry;
}

const KeyPlacement* keyAt(const KeyboardGeometry& geometry, const QPointF& point) {
  for (const KeyPlacement& placement : geometry.keys) {
    if (placement.rect.contains(point)) return &placement;
  }
  return nullptr;
}

}  // namespace keystrel::keyboard
