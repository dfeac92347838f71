/*
 * Turns a layout and a width into placed keys. keyboardGeometry first fixes the height, gap, text
 * sizes and legend switches, then walks the rows; legendsOf reads those values while fitting each
 * key's texts, so they must be set before the first key is placed. A second pass links the two
 * cells of a tall Enter. keyAt and drawnRect work on the finished placements, while the key cap
 * functions stand apart from the keyboard.
 */
#include "keyboard/keyboard_geometry.h"

#include <algorithm>
#include <cmath>

namespace keystrel::keyboard {
namespace {

constexpr double kLabelShare = 0.019;
constexpr double kLabelMinPx = 0.75 * kRemPx;
constexpr double kLabelMaxPx = 0.9375 * kRemPx;
constexpr double kLegendScale = 0.72;
constexpr double kModifierScale = 0.78;
constexpr double kIconScale = 1.1;        // of the label size
constexpr double kKeyRadiusShare = 0.12;  // of a key's shorter side
constexpr double kPaddingShare = 0.12;    // of a key's height, at its sides
constexpr double kMinPadding = 2;
constexpr double kCapPaddingShare = 0.3;  // of a key cap's height, on each side of its text
constexpr double kCapEdge = 1;            // the darker edge below a key cap's face

KeyLegend setAt(const QString& text, LegendFace face, double px) {
  KeyLegend legend;
  legend.text = text;
  legend.face = face;
  legend.px = px;
  return legend;
}

KeyLegend legendIn(const QString& text, LegendFace face, double px, const QRectF& rect,
                   Qt::Alignment align, const TextWidth& measure) {
  // An empty measure function cannot be called, so the text then keeps its full size and length.
  KeyLegend legend =
      measure ? fittedLegend(text, face, px, rect.width(), measure) : setAt(text, face, px);
  legend.rect = rect;
  legend.align = align;
  return legend;
}

KeyLegends legendsOf(const KeyDefinition& key, const QRectF& face, const KeyboardGeometry& geometry,
                     const TextWidth& measure) {
  KeyLegends legends;
  if (key.join == KeyJoin::Up) return legends;  // the upper cell carries the legend
  // The padding follows the key's height but keeps a minimum on small keyboards; above and below,
  // only 0.6 of it is used.
  const double pad = std::max(kMinPadding, face.height() * kPaddingShare);
  const QRectF inner = face.adjusted(pad, pad * 0.6, -pad, -pad * 0.6);

  if (key.icon) {
    // An icon replaces all text on its key, and its size is rounded to whole pixels.
    const double size = std::round(geometry.labelPx * kIconScale);
    // A tall Enter shows its icon in its upper cell.
    const QRectF area = key.join == KeyJoin::Down
                            ? QRectF(inner.topLeft(), QSizeF(inner.width(), face.height() / 2))
                            : inner;
    legends.icon = QRectF(area.center() - QPointF(size / 2, size / 2), QSizeF(size, size));
    return legends;
  }
  if (key.modifier) {
    legends.main = legendIn(key.label, LegendFace::Modifier, geometry.modifierPx, inner,
                            Qt::AlignCenter, measure);
    return legends;
  }

  if (geometry.shiftLegends && key.shiftLabel) {
    // The label's area starts 5% of the height above the middle, at 45%, and runs to the bottom.
    // The shift legend fills the 45% above it, so the two areas meet without overlapping.
    const QRectF lower(inner.left(), inner.center().y() - inner.height() * 0.05, inner.width(),
                       inner.height() * 0.55);
    const QRectF upper(inner.left(), inner.top(), inner.width(), inner.height() * 0.45);
    legends.main = legendIn(key.label, LegendFace::Label, geometry.labelPx, lower,
                            Qt::AlignHCenter | Qt::AlignTop, measure);
    legends.shift = legendIn(*key.shiftLabel, LegendFace::Small, geometry.legendPx, upper,
                             Qt::AlignHCenter | Qt::AlignBottom, measure);
  } else {
    legends.main =
        legendIn(key.label, LegendFace::Label, geometry.labelPx, inner, Qt::AlignCenter, measure);
  }
  if (geometry.altGrLegends && key.altGr) {
    // Placed from the key's face rather than the padded inner area, so this legend sits closer to
    // the bottom right corner than the main one may.
    legends.altGr = legendIn(*key.altGr, LegendFace::Small, geometry.legendPx,
                             face.adjusted(0, 0, -pad * 0.6, -pad * 0.3),
                             Qt::AlignRight | Qt::AlignBottom, measure);
  }
  if (key.homeBump) {
    const double width = face.width() / 3;
    legends.homeBump = QRectF(face.center().x() - width / 2, face.bottom() - pad * 0.9, width, 1);
  }
  return legends;
}

}  // namespace

double keyboardHeightFor(double width) {
  return width / kKeyboardAspect;
}

KeyLegend fittedLegend(const QString& text, LegendFace face, double px, double room,
                       const TextWidth& measure) {
  const double width = measure(text, face, px);
  // A width of zero also returns here, which keeps it out of the division below.
  if (width <= room || width <= 0) return setAt(text, face, px);
  // Text widths grow with the size, so one step down to the size that fits is enough.
  const double smallest = px * kLegendShrinkLimit;
  // Sizes are rounded down to quarter pixels so that rounding cannot make the text wider again. At
  // 16 px, a text 60 wide in a room of 50 gives 13.33, so 13.25; the lower limit would be 12.
  const double fitting = std::max(smallest, std::floor(px * room / width * 4) / 4);
  // Measured again because the lower limit may have raised the size above what fits.
  if (measure(text, face, fitting) <= room) return setAt(text, face, fitting);
  // Small letters go from the end first and capitals last, so "AltGr" still reads apart from
  // "Alt".
  QString shortened = text;
  // Stops at one character, which is kept even when it is still too wide.
  while (shortened.size() > 1 && measure(shortened, face, smallest) > room) {
    qsizetype cut = shortened.size() - 1;
    // Finds the last small letter after the first character; if there is none, the last character
    // goes instead. "AltGr" shrinks to "AltG", "AlG", "AG" and then "A".
    while (cut > 0 && !shortened.at(cut).isLower())
      --cut;
    shortened.remove(cut > 0 ? cut : shortened.size() - 1, 1);
  }
  return setAt(shortened, face, smallest);
}

KeyboardGeometry keyboardGeometry(const KeyboardLayout& layout, double width,
                                  const TextWidth& measure) {
  KeyboardGeometry geometry;
  const double height = keyboardHeightFor(width);
  geometry.size = QSizeF(width, height);
  geometry.gap = width * kKeyGapShare;
  // The label grows with the keyboard only between 12 and 15 px, that is for widths from about 632
  // to 789; the other two sizes are shares of it and so stop growing at the same widths.
  geometry.labelPx = std::clamp(width * kLabelShare, kLabelMinPx, kLabelMaxPx);
  geometry.legendPx = geometry.labelPx * kLegendScale;
  geometry.modifierPx = geometry.labelPx * kModifierScale;
  geometry.shiftLegends = width > kShiftLegendMinWidth;
  geometry.altGrLegends = width > kAltGrLegendMinWidth;

  // Each step includes one gap, so the last key ends exactly at the edge.
  const double column = (width + geometry.gap) / layout.units;
  // Counting at least one row avoids dividing by zero for a layout without rows.
  const qsizetype rowCount = std::max<qsizetype>(layout.rows.size(), 1);
  const double rowStep = (height + geometry.gap) / static_cast<double>(rowCount);
  for (qsizetype row = 0; row < layout.rows.size(); ++row) {
    int units = 0;
    for (const KeyDefinition& key : layout.rows.at(row).keys) {
      // A key covers its columns less one gap, so a wide key also takes in the gaps it spans. At
      // width 1000 with 60 units the gap is 7 and a column about 16.78, which makes a 4-unit key
      // about 60.1 wide.
      QRectF rect(units * column, row * rowStep, key.units * column - geometry.gap,
                  rowStep - geometry.gap);
      // Reaching over the row gap makes the two cells of a tall Enter touch, so keyAt finds no
      // hole between them. This must come before the radius and legends, which are computed from
      // the rectangle.
      if (key.join == KeyJoin::Down) rect.setHeight(rect.height() + geometry.gap);
      const double radius = std::min(rect.height(), rect.width()) * kKeyRadiusShare;
      geometry.keys.append({key, rect, {}, radius, legendsOf(key, rect, geometry, measure)});
      units += key.units;
    }
  }
  // The lower cell lies in a later row than the upper one, so the link can only be made once all
  // rows are placed.
  for (KeyPlacement& upper : geometry.keys) {
    if (upper.key.join != KeyJoin::Down) continue;
    for (const KeyPlacement& lower : std::as_const(geometry.keys)) {
      if (lower.key.join == KeyJoin::Up) upper.joined = lower.rect;
    }
  }
  return geometry;
}

QRectF drawnRect(const KeyPlacement& placement) {
  return placement.joined.isEmpty() ? placement.rect : placement.rect.united(placement.joined);
}

const KeyPlacement* keyAt(const KeyboardGeometry& geometry, const QPointF& point) {
  for (const KeyPlacement& placement : geometry.keys) {
    // The result points into the geometry's own list, so it must not be used after that list
    // changes or is destroyed.
    if (placement.rect.contains(point)) return &placement;
  }
  return nullptr;
}

QSizeF keyCapSize(double textWidth, double height) {
  // A cap is never narrower than its face is high, so a short text gets a square face. At height
  // 20 the padding is 6 on each side: a text 30 wide gives a cap of 42 by 21, and one 5 wide gives
  // 20 by 21.
  return {std::max(height, std::ceil(textWidth + 2 * kCapPaddingShare * height)),
          height + kCapEdge};
}

QRectF keyCapFace(const QSizeF& size) {
  return {0, 0, size.width(), size.height() - kCapEdge};
}

}  // namespace keystrel::keyboard
