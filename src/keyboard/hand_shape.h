#pragma once

#include <array>
#include <optional>

#include <QList>
#include <QPointF>
#include <QRectF>

#include "keyboard/finger.h"

namespace keystrel::keyboard {

enum class HandSide { Left, Right };

// The left hand seen from above, in drawing units; the right hand is this drawing mirrored
// about x = kHandMirrorX.
inline constexpr QRectF kHandBox{32, 40, 210, 232};
inline constexpr double kHandMirrorX = 137;
inline constexpr double kHandStroke = 1.75;
inline constexpr double kFingerRaise = 7;  // how far the active finger rises

// One step of the palm's outline: a move, a line or a cubic curve to `to`.
struct PathStep {
  enum class Kind { Move, Line, Cubic, Close } kind = Kind::Move;
  QPointF control1;
  QPointF control2;
  QPointF to;
};
const QList<PathStep>& palmOutline();

// A finger as a rounded bar from its top down to kFingerBaseY, tilted about its foot.
inline constexpr double kFingerBaseY = 195;
struct FingerBar {
  double centreX = 0;
  double width = 0;
  double topY = 0;
  double tiltDegrees = 0;
};
// Pinky, ring, middle and index of the left drawing.
const std::array<FingerBar, 4>& fingerBars();

// The thumb stands on its foot and is turned about it.
struct ThumbBar {
  QPointF foot{148, 210};
  double width = 34;
  double length = 78;
  double turnDegrees = 116;
};
inline constexpr ThumbBar kThumbBar{};

// The finger each of the four bars stands for on one side.
Finger fingerOfBar(HandSide side, int bar);

enum class FingerRole { Active, Secondary, Other };
// Both thumbs rise for the thumb; a secondary thumb marks AltGr.
FingerRole fingerRole(Finger drawn, std::optional<Finger> active, std::optional<Finger> secondary);

}  // namespace keystrel::keyboard
