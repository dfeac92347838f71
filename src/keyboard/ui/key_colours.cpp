#include "keyboard/ui/key_colours.h"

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

QPainterPath keyPath(const QRectF& rect, double radius, std::optional<KeyJoin> join) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  if (!join) return path;
  // Square off the corners on the joined side.
  const double half = rect.height() / 2;
  QRectF square = rect;
  if (join == KeyJoin::Down) {
    square.setTop(rect.bottom() - half);
  } else {
    square.setBottom(rect.top() + half);
  }
  QPainterPath squared;
  squared.addRect(square);
  return path.united(squared);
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

KeyColours blended(const KeyColours& from, const KeyColours& to, double colourProgress,
                   double offsetProgress) {
  return {tweened(from.face, to.face, colourProgress),
          tweened(from.border, to.border, colourProgress),
          tweened(from.text, to.text, colourProgress),
          tweened(from.edge, to.edge, colourProgress),
          tweened(from.ring, to.ring, colourProgress),
          from.offsetY + (to.offsetY - from.offsetY) * offsetProgress};
}

void paintKeyBody(QPainter& painter, const QRectF& rect, double radius, const KeyColours& colours,
                  const QColor& ringGap, std::optional<KeyJoin> join) {
  const QRectF face = rect.translated(0, colours.offsetY);
  if (colours.ring.alpha() > 0) {
    const double ringOut = kRingGap + kRingWidth;
    QPainterPath ring =
        keyPath(face.adjusted(-ringOut, -ringOut, ringOut, ringOut), radius + ringOut, join);
    painter.fillPath(ring, colours.ring);
    painter.fillPath(
        keyPath(face.adjusted(-kRingGap, -kRingGap, kRingGap, kRingGap), radius + kRingGap, join),
        ringGap);
  }
  if (colours.edge.alpha() > 0 && join != KeyJoin::Down) {
    painter.fillPath(keyPath(face.translated(0, 1), radius, join), colours.edge);
  }
  // A joined side reaches a little into the other cell, so no seam shows between them.
  const double top = join == KeyJoin::Up ? -1.0 : 0.5;
  const double bottom = join == KeyJoin::Down ? 1.0 : -0.5;
  const QPainterPath body = keyPath(face.adjusted(0.5, top, -0.5, bottom), radius, join);
  painter.fillPath(body, colours.face);
  painter.strokePath(body, QPen(colours.border, 1));
  // The open side of a tall Enter's cell has no border: the face covers it, between the sides.
  if (join == KeyJoin::Down) {
    painter.fillRect(QRectF(face.left() + 1, face.bottom() - 1.5, face.width() - 2, 3),
                     colours.face);
  } else if (join == KeyJoin::Up) {
    painter.fillRect(QRectF(face.left() + 1, face.top() - 1.5, face.width() - 2, 3), colours.face);
  }
}

void paintHatching(QPainter& painter, const QRectF& rect, double radius, const QColor& colour) {
  painter.save();
  QPainterPath clip;
  clip.addRoundedRect(rect, radius, radius);
  painter.setClipPath(clip);
  painter.setPen(QPen(colour, 1));
  constexpr double kSpacing = 5;
  for (double x = rect.left() - rect.height(); x < rect.right(); x += kSpacing) {
    painter.drawLine(QPointF(x, rect.bottom()), QPointF(x + rect.height(), rect.top()));
  }
  painter.restore();
}

}  // namespace keystrel::keyboard::ui
