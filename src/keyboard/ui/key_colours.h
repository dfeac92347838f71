#pragma once

#include <optional>

#include <QColor>
#include <QRectF>

#include "keyboard/finger.h"
#include "keyboard/key_definition.h"
#include "keyboard/key_state.h"

class QPainter;

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::keyboard::ui {

// The colours of one key in one state.
struct KeyColours {
  QColor face;
  QColor border;
  QColor text;
  QColor edge;         // the darker edge below; transparent when pressed
  QColor ring;         // around a target; transparent otherwise
  double offsetY = 0;  // lifted above (negative) or pushed below its place
  bool operator==(const KeyColours&) const = default;
};

// A key's colours: its accent is its finger's colour when keys are coloured and it has a
// finger, else the text colour.
KeyColours keyColours(const shell::ui::Palette& palette, const KeyLook& look, bool colorized,
                      bool modifier);

// The face, border and edge of a key; a target also gets its ring. A tall Enter passes its
// lower cell as `joined` and is drawn as one shape with it.
void paintKeyBody(QPainter& painter, const QRectF& rect, double radius, const KeyColours& colours,
                  const QColor& ringGap, const QRectF& joined = {});
// Thin diagonal lines across a dead key.
void paintHatching(QPainter& painter, const QRectF& rect, double radius, const QColor& colour);

}  // namespace keystrel::keyboard::ui
