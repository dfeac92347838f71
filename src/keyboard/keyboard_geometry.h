#pragma once

#include <functional>
#include <optional>

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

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
// A legend too wide for its key is set smaller, down to this share of its size.
inline constexpr double kLegendShrinkLimit = 0.75;

// The typeface a legend is set in: the monospaced key font, the same smaller (shift and
// AltGr legends), or the interface font of modifier keys.
enum class LegendFace { Label, Small, Modifier };

// How wide a text is set in a face at a size, in pixels: the widget measures with its fonts.
using TextWidth = std::function<double(const QString& text, LegendFace face, double px)>;

// One text printed on a key, as it fits there.
struct KeyLegend {
  QString text;  // shortened when even the smallest size is too wide
  LegendFace face = LegendFace::Label;
  double px = 0;
  QRectF rect;  // in the keyboard's coordinates
  Qt::Alignment align = Qt::AlignCenter;
  bool operator==(const KeyLegend&) const = default;
};

// What a key shows besides its face; empty rectangles where it shows nothing.
struct KeyLegends {
  std::optional<KeyLegend> main;  // the label, or a modifier's name
  std::optional<KeyLegend> shift;
  std::optional<KeyLegend> altGr;
  QRectF icon;      // a square
  QRectF homeBump;  // a short bar near the bottom
  bool operator==(const KeyLegends&) const = default;
};

struct KeyPlacement {
  KeyDefinition key;
  QRectF rect;  // the upper cell of a tall Enter reaches down over the row gap
  // The upper cell of a tall Enter: its lower cell, which is drawn with it as one key.
  QRectF joined;
  double radius = 0;
  KeyLegends legends;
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
// Without `measure` every legend is taken to fit at the keyboard's sizes.
KeyboardGeometry keyboardGeometry(const KeyboardLayout& layout, double width,
                                  const TextWidth& measure = {});
// Where a key is drawn: a tall Enter's upper cell takes in its lower cell.
QRectF drawnRect(const KeyPlacement& placement);
// The key under a point, or null between keys.
const KeyPlacement* keyAt(const KeyboardGeometry& geometry, const QPointF& point);

// A legend set in `room` pixels of width: smaller when too wide, down to the shrink limit,
// then cut short by letters from its end, small letters before capitals.
KeyLegend fittedLegend(const QString& text, LegendFace face, double px, double room,
                       const TextWidth& measure);

// An inline key cap: its size for a text of this width (the edge below included), and the
// face within a cap of some size, on which the legend is centred.
QSizeF keyCapSize(double textWidth, double height);
QRectF keyCapFace(const QSizeF& size);

}  // namespace keystrel::keyboard
