/*
 * Decides how a key looks and paints it, in two separate steps. keyColours() starts from the idle
 * colours and lets the key's state override some of them; the resulting KeyColours also carries
 * the vertical offset and the ring. paintKeyBody() takes that value and fills nested shapes from
 * the outside in, all built by keyPath() so that a key of two cells keeps one outline.
 */
#include "keyboard/ui/key_colours.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "shell/ui/colour.h"
#include "shell/ui/controls/role_colour.h"
#include "shell/ui/palette.h"

namespace keystrel::keyboard::ui {
namespace {

using shell::ColourRole;
using shell::ui::mixed;
using shell::ui::tweened;
using shell::ui::withOpacity;

constexpr double kFingerFaceTint = 0.12;
constexpr double kFingerBorderTint = 0.40;
constexpr double kLitBorderBlack = 0.18;
constexpr double kRingOpacity = 0.38;
constexpr double kPressedFaceTint = 0.07;
constexpr double kCorrectFaceTint = 0.22;
constexpr double kCorrectBorderTint = 0.70;
constexpr double kWrongFaceTint = 0.18;
constexpr double kRingGap = 2;
constexpr double kRingWidth = 4;

// A key's outline grown by `grow`, with corners of `corner`; with a joined cell, the two as one
// shape: the corners where they meet are squared, so no seam or notch shows.
QPainterPath keyPath(const QRectF& rect, const QRectF& joined, double grow, double corner) {
  const QRectF grown = rect.adjusted(-grow, -grow, grow, grow);
  QPainterPath path;
  path.addRoundedRect(grown, corner, corner);
  if (joined.isEmpty()) return path;
  const QRectF other = joined.adjusted(-grow, -grow, grow, grow);
  QPainterPath cell;
  cell.addRoundedRect(other, corner, corner);
  // The seam reaches one corner radius past the meeting edges on both sides, covering the rounded
  // corners there. With cells meeting at y = 40, grow 2 and corner 8, the grown edges are 42 and
  // 38, so the seam runs from 30 to 50. It is only as wide as the lower cell, so an upper cell
  // that sticks out sideways keeps its rounded corner there.
  const double top = std::min(grown.bottom(), other.top()) - corner;
  const double bottom = std::max(grown.bottom(), other.top()) + corner;
  QPainterPath seam;
  seam.addRect(QRectF(other.left(), top, other.width(), bottom - top));
  return path.united(cell).united(seam);
}

}  // namespace

KeyColours keyColours(const shell::ui::Palette& palette, const KeyLook& look, bool colorized,
                      bool modifier) {
  const bool fingerAccent = colorized && look.finger;
  const QColor accent =
      fingerAccent ? palette.color(*look.finger) : palette.color(ColourRole::Foreground);
  const QColor onAccent =
      palette.color(fingerAccent ? ColourRole::FingerForeground : ColourRole::Background);
  KeyColours colours{
      palette.color(modifier ? ColourRole::KeyModifier : ColourRole::KeyFace),
      palette.color(ColourRole::KeyBorder),
      palette.color(modifier ? ColourRole::KeyModifierForeground : ColourRole::KeyForeground),
      palette.color(ColourRole::KeyEdge),
      Qt::transparent,
      0,
  };
  switch (look.state) {
    case KeyState::Idle:
      break;
    case KeyState::Finger:
      colours.face = mixed(colours.face, accent, kFingerFaceTint);
      colours.border = mixed(colours.border, accent, kFingerBorderTint);
      break;
    case KeyState::Target:
      // A target is a lit key with a ring, raised by one pixel; the fallthrough supplies its face,
      // border and text.
      colours.ring = withOpacity(accent, kRingOpacity);
      colours.offsetY = -1;
      [[fallthrough]];
    case KeyState::Lit:
      colours.face = accent;
      colours.border = shell::ui::darkened(accent, kLitBorderBlack);
      colours.text = onAccent;
      break;
    case KeyState::Pressed: {
      colours.edge = Qt::transparent;
      colours.offsetY = 1;
      // Kept before the press tint, so that the feedback tints below start from the resting face
      // and replace the press tint instead of adding to it.
      const QColor face = colours.face;
      colours.face = mixed(face, palette.color(ColourRole::Foreground), kPressedFaceTint);
      if (look.feedback == PressFeedback::Correct) {
        const QColor success = palette.color(ColourRole::Success);
        colours.face = mixed(face, success, kCorrectFaceTint);
        colours.border = mixed(colours.border, success, kCorrectBorderTint);
      } else if (look.feedback == PressFeedback::Wrong) {
        const QColor error = palette.color(ColourRole::Destructive);
        colours.face = mixed(face, error, kWrongFaceTint);
        colours.border = error;
        colours.text = error;
      }
      break;
    }
  }
  return colours;
}

void paintKeyBody(QPainter& painter, const QRectF& rect, double radius, const KeyColours& colours,
                  const QColor& ringGap, const QRectF& joined) {
  const QPointF lift(0, colours.offsetY);
  const QRectF face = rect.translated(lift);
  const QRectF other = joined.isEmpty() ? joined : joined.translated(lift);
  if (colours.ring.alpha() > 0) {
    const double ringOut = kRingGap + kRingWidth;
    // Both fills are solid and the order makes the band: the ring reaches 6 out, then the gap
    // colour covers the inner 2, leaving 4 visible. Each corner radius grows by the same amount,
    // which keeps the curves parallel.
    painter.fillPath(keyPath(face, other, ringOut, radius + ringOut), colours.ring);
    painter.fillPath(keyPath(face, other, kRingGap, radius + kRingGap), ringGap);
  }
  if (colours.edge.alpha() > 0) {
    painter.fillPath(keyPath(face, other, 0, radius).translated(0, 1), colours.edge);
  }
  // The border's line lies on the pixels just inside the key.
  const QPainterPath body = keyPath(face, other, -0.5, radius);
  // Painted after the edge, which is the same outline one pixel lower, so only a thin strip of it
  // stays visible below the key.
  painter.fillPath(body, colours.face);
  painter.strokePath(body, QPen(colours.border, 1));
}

void paintHatching(QPainter& painter, const QRectF& rect, double radius, const QColor& colour) {
  painter.save();
  QPainterPath clip;
  clip.addRoundedRect(rect, radius, radius);
  painter.setClipPath(clip);
  painter.setPen(QPen(colour, 1));
  constexpr double kSpacing = 5;
  // Starts one height left of the key because each line leans right by that height; starting at
  // the left side would leave the upper left corner bare. A key 40 wide and 30 high gets lines
  // from x = -30 to 35, and the clip cuts off what lies outside.
  for (double x = rect.left() - rect.height(); x < rect.right(); x += kSpacing) {
    painter.drawLine(QPointF(x, rect.bottom()), QPointF(x + rect.height(), rect.top()));
  }
  painter.restore();
}

}  // namespace keystrel::keyboard::ui
