/*
 * Carries colours between Qt and the OKLab maths, keeping opacity as a fraction beside the
 * whole-number channels, and builds the frames of a colour change from mixing and fading.
 */
#include "shell/ui/colour.h"

namespace keystrel::shell::ui {

QColor toQColor(const Oklch& colour) {
  const Srgb rgb = toSrgb(colour);
  QColor result(rgb.red, rgb.green, rgb.blue);
  result.setAlphaF(static_cast<float>(rgb.alpha));
  return result;
}

QColor mixed(const QColor& from, const QColor& to, double weight) {
  const auto lab = [](const QColor& c) {
    return fromSrgb({c.red(), c.green(), c.blue(), c.alphaF()});
  };
  const Srgb rgb = toSrgb(mixOklab(lab(from), lab(to), weight));
  QColor result(rgb.red, rgb.green, rgb.blue);
  result.setAlphaF(static_cast<float>(rgb.alpha));
  return result;
}

QColor withOpacity(QColor colour, double opacity) {
  colour.setAlphaF(static_cast<float>(colour.alphaF() * opacity));
  return colour;
}

QColor tweened(const QColor& from, const QColor& to, double progress) {
  // Tested first, so an invalid `from` gives `to` even at progress 0, and a finished change gives
  // exactly `to` without rounding from the conversion.
  if (progress >= 1 || !from.isValid()) return to;
  if (progress <= 0) return from;
  // At progress 0.25 this is `to` at a quarter of its own opacity.
  if (from.alpha() == 0) return withOpacity(to, progress);
  if (to.alpha() == 0) return withOpacity(from, 1 - progress);
  return mixed(from, to, progress);
}

}  // namespace keystrel::shell::ui
