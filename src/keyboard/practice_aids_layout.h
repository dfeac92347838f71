#pragma once

#include <limits>

#include <QRectF>

namespace keystrel::keyboard {

// The keyboard is never wider than this; the hands are as tall as it.
inline constexpr double kAidsKeyboardMaxWidth = 46 * 16;
// Without the keyboard, each hand is at most this wide.
inline constexpr double kAidsHandMaxWidth = 220;
inline constexpr double kAidsGap = 16;
// A height limit shrinks the row no further than this keyboard width (or, without the
// keyboard, this hand width); below it the page scrolls instead.
inline constexpr double kAidsKeyboardMinWidth = 240;
inline constexpr double kAidsHandMinWidth = 80;

// Where the left hand, the keyboard and the right hand sit in the row of the practice aids,
// which shrinks as a whole to fit `width` and, down to the smallest keyboard, `maxHeight`.
// Absent parts have empty rectangles.
struct PracticeAidsRow {
  QRectF leftHand;
  QRectF keyboard;
  QRectF rightHand;
  double height = 0;
};
PracticeAidsRow practiceAidsRow(double width, bool showKeyboard, bool showHands,
                                double maxHeight = std::numeric_limits<double>::infinity());

}  // namespace keystrel::keyboard
