#pragma once

#include <QRectF>

namespace keystrel::keyboard {

// The keyboard is never wider than this; the hands are as tall as it.
inline constexpr double kAidsKeyboardMaxWidth = 46 * 16;
// Without the keyboard, each hand is at most this wide.
inline constexpr double kAidsHandMaxWidth = 220;
inline constexpr double kAidsGap = 16;

// Where the left hand, the keyboard and the right hand sit in the row of the practice aids,
// which shrinks as a whole to fit `width`. Absent parts have empty rectangles.
struct PracticeAidsRow {
  QRectF leftHand;
  QRectF keyboard;
  QRectF rightHand;
  double height = 0;
};
PracticeAidsRow practiceAidsRow(double width, bool showKeyboard, bool showHands);

}  // namespace keystrel::keyboard
