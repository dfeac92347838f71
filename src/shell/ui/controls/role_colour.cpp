/*
 * Turns a colour named by role into a concrete one for a palette, darkening first and applying the
 * opacity last.
 */
#include "shell/ui/controls/role_colour.h"

#include "shell/colour_maths.h"
#include "shell/ui/colour.h"
#include "shell/ui/palette.h"

namespace keystrel::shell::ui {

QColor darkened(const QColor& colour, double amount) {
  const Oklab from = fromSrgb({colour.red(), colour.green(), colour.blue(), colour.alphaF()});
  // The black takes the colour's own alpha, so mixing changes only the lightness and hue parts.
  const Srgb mixed = toSrgb(mixOklab(from, Oklab{0.0, 0.0, 0.0, from.alpha}, amount));
  QColor result(mixed.red, mixed.green, mixed.blue);
  result.setAlphaF(static_cast<float>(mixed.alpha));
  return result;
}

QColor resolve(const Palette& palette, const RoleColour& colour) {
  // Must come before the role is dereferenced, as it is empty here.
  if (colour.isNone()) return Qt::transparent;
  QColor result = colour.white ? QColor(Qt::white) : palette.color(*colour.role);
  if (colour.darken > 0) result = darkened(result, colour.darken);
  return withOpacity(result, colour.opacity);
}

}  // namespace keystrel::shell::ui
