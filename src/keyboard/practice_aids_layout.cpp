/*
 * Computes the rectangles of the practice aids: sizes them at full scale, finds one common scale,
 * then places the parts from left to right, centred in the width.
 */
#include "keyboard/practice_aids_layout.h"

#include <algorithm>

#include "keyboard/hand_shape.h"
#include "keyboard/keyboard_geometry.h"

namespace keystrel::keyboard {

PracticeAidsRow practiceAidsRow(double width, bool showKeyboard, bool showHands, double maxHeight) {
  const double handAspect = kHandBox.width() / kHandBox.height();
  const double keyboardWidth = showKeyboard ? kAidsKeyboardMaxWidth : 0;
  const double rowHeight =
      showKeyboard ? keyboardHeightFor(keyboardWidth) : kAidsHandMaxWidth / handAspect;
  const double handWidth = showHands ? rowHeight * handAspect : 0;
  const int parts = (showKeyboard ? 1 : 0) + (showHands ? 2 : 0);
  // With no parts, natural would come to -16, so this returns before the division.
  if (parts == 0 || width <= 0) return {};
  const double natural = keyboardWidth + 2 * handWidth + (parts - 1) * kAidsGap;
  // The lowest scale a height limit may ask for: 240 / 736, about 0.33, with the keyboard, or 80 /
  // 220, about 0.36, without it. The width has no such floor.
  const double smallest =
      showKeyboard ? kAidsKeyboardMinWidth / keyboardWidth : kAidsHandMinWidth / kAidsHandMaxWidth;
  const double byHeight = std::max(smallest, maxHeight / rowHeight);
  const double scale = std::min({1.0, width / natural, byHeight});

  PracticeAidsRow row;
  row.height = rowHeight * scale;
  double x = (width - natural * scale) / 2;
  // Each call moves x on, so the calls must run from left to right.
  auto place = [&](double partWidth) {
    const QRectF rect(x, 0, partWidth * scale, row.height);
    x += (partWidth + kAidsGap) * scale;
    return rect;
  };
  if (showHands) row.leftHand = place(handWidth);
  if (showKeyboard) row.keyboard = place(keyboardWidth);
  if (showHands) row.rightHand = place(handWidth);
  return row;
}

}  // namespace keystrel::keyboard
