#include "shell/ui/colour.h"

namespace keystrel::shell::ui {

QColor toQColor(const Oklch& colour) {
  const Srgb rgb = toSrgb(colour);
  QColor result(rgb.red, rgb.green, rgb.blue);
  result.setAlphaF(static_cast<float>(rgb.alpha));
  return result;
}

QColor paletteQColor(ColourRole role, ResolvedTheme theme) {
  return toQColor(paletteColour(role, theme));
}

}  // namespace keystrel::shell::ui
