/*
 * Turns a tint description into a concrete colour: the base is picked first, then darkened, then
 * mixed into a role, and only at the end faded.
 */
#include "keyboard/ui/hand_style.h"

#include "shell/ui/colour.h"
#include "shell/ui/palette.h"

namespace keystrel::keyboard::ui {

QColor resolve(const shell::ui::Palette& palette, const HandTint& tint,
               std::optional<Finger> finger) {
  QColor colour;
  switch (tint.base) {
    case HandTint::Base::Role:
      colour = palette.color(tint.role);
      break;
    case HandTint::Base::White:
      colour = Qt::white;
      break;
    case HandTint::Base::Finger:
      if (!finger) return Qt::transparent;
      colour = palette.color(*finger);
      break;
  }
  if (tint.darken > 0) colour = shell::ui::darkened(colour, tint.darken);
  if (tint.into) colour = shell::ui::mixed(palette.color(*tint.into), colour, tint.share);
  // Multiplies the alpha already there, so a base at alpha 0.5 with opacity 0.6 ends near 0.3.
  colour.setAlphaF(static_cast<float>(colour.alphaF() * tint.opacity));
  return colour;
}

}  // namespace keystrel::keyboard::ui
