#include "keyboard/ui/hand_drawing.h"

#include <QPainter>
#include <QPainterPath>

#include "shell/cubic_bezier.h"
#include "shell/palette_roles.h"
#include "shell/ui/colour.h"
#include "shell/ui/controls/role_colour.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "shell/ui/tween.h"

namespace keystrel::keyboard::ui {
namespace {

using shell::ColourRole;

constexpr double kChangeMs = 180;
constexpr shell::CubicBezier kRaiseCurve{0.22, 1, 0.36, 1};
constexpr int kThumbIndex = 4;
constexpr int kPreferredWidth = 150;

QColor withAlpha(QColor colour, double alpha) {
  colour.setAlphaF(static_cast<float>(alpha));
  return colour;
}

QPainterPath palmPath() {
  QPainterPath path;
  for (const PathStep& step : palmOutline()) {
    switch (step.kind) {
      case PathStep::Kind::Move:
        path.moveTo(step.to);
        break;
      case PathStep::Kind::Line:
        path.lineTo(step.to);
        break;
      case PathStep::Kind::Cubic:
        path.cubicTo(step.control1, step.control2, step.to);
        break;
      case PathStep::Kind::Close:
        path.closeSubpath();
        break;
    }
  }
  return path;
}

QColor blend(const QColor& from, const QColor& to, double t) {
  if (t >= 1 || !from.isValid()) return to;
  return shell::ui::mixed(from, to, t);
}

}  // namespace

HandDrawing::HandDrawing(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                         HandSide side, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_side(side)
    , m_colourChange(new shell::ui::Tween(motion, kChangeMs, shell::kEaseOut, this)) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  for (shell::ui::Tween*& raise : m_raise) {
    raise = new shell::ui::Tween(motion, kChangeMs, kRaiseCurve, this);
    connect(raise, &shell::ui::Tween::valueChanged, this, &HandDrawing::redraw);
  }
  connect(m_colourChange, &shell::ui::Tween::valueChanged, this, &HandDrawing::redraw);
  connect(&palette, &shell::ui::Palette::changed, this, [this] { applyFingers(false); });
  applyFingers(false);
}

void HandDrawing::setFingers(std::optional<Finger> active, std::optional<Finger> secondary) {
  if (active == m_active && secondary == m_secondary) return;
  m_active = active;
  m_secondary = secondary;
  applyFingers(true);
}

double HandDrawing::raiseOf(int drawnFinger) const {
  return m_raise.at(static_cast<std::size_t>(drawnFinger))->value();
}

int HandDrawing::heightForWidth(int width) const {
  return static_cast<int>(std::ceil(width * kHandBox.height() / kHandBox.width()));
}

QSize HandDrawing::sizeHint() const {
  return {kPreferredWidth, heightForWidth(kPreferredWidth)};
}

Finger HandDrawing::drawnFinger(int index) const {
  return index == kThumbIndex ? Finger::Thumb : fingerOfBar(m_side, index);
}

HandDrawing::FingerPaint HandDrawing::paintFor(Finger finger) const {
  const QColor face = m_palette.color(ColourRole::KeyFace);
  const QColor colour = m_palette.color(finger);
  switch (fingerRole(finger, m_active, m_secondary)) {
    case FingerRole::Active:
      return {colour, shell::ui::darkened(colour, 0.3), withAlpha(Qt::white, 0.82), true};
    case FingerRole::Secondary:
      return {shell::ui::mixed(face, colour, 0.3), withAlpha(colour, 0.7), withAlpha(colour, 0.6),
              false};
    case FingerRole::Other:
      break;
  }
  return {face, m_palette.color(ColourRole::KeyBorder),
          withAlpha(m_palette.color(ColourRole::KeyForeground), 0.12), false};
}

HandDrawing::FingerPaint HandDrawing::currentPaint(int index, double progress) const {
  const auto slot = static_cast<std::size_t>(index);
  const FingerPaint& from = m_from.at(slot);
  const FingerPaint& to = m_to.at(slot);
  return {blend(from.fill, to.fill, progress), blend(from.outline, to.outline, progress),
          blend(from.nail, to.nail, progress), to.shadow};
}

void HandDrawing::applyFingers(bool animate) {
  const double progress = m_colourChange->value();
  for (int i = 0; i < kDrawnFingers; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    const FingerPaint now = currentPaint(i, progress);
    m_from.at(slot) = animate ? now : paintFor(drawnFinger(i));
    m_to.at(slot) = paintFor(drawnFinger(i));
    const double raised = fingerRole(drawnFinger(i), m_active, m_secondary) == FingerRole::Active;
    if (animate) {
      m_raise.at(slot)->animateTo(raised);
    } else {
      m_raise.at(slot)->jumpTo(raised);
    }
  }
  if (animate) {
    m_colourChange->jumpTo(0);
    m_colourChange->animateTo(1);
  } else {
    m_colourChange->jumpTo(1);
  }
  redraw();
}

void HandDrawing::redraw() {
  m_drawn.forget();
  update();
}

void HandDrawing::resizeEvent(QResizeEvent*) {
  m_drawn.forget();
}

void HandDrawing::paintEvent(QPaintEvent*) {
  m_drawn.paint(*this, [this](QPainter& painter) { drawHand(painter); });
}

void HandDrawing::drawHand(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  const double scale = std::min(width() / kHandBox.width(), height() / kHandBox.height());
  painter.translate((width() - kHandBox.width() * scale) / 2,
                    (height() - kHandBox.height() * scale) / 2);
  painter.scale(scale, scale);
  painter.translate(-kHandBox.topLeft());
  if (m_side == HandSide::Right) {
    painter.translate(2 * kHandMirrorX, 0);
    painter.scale(-1, 1);
  }
  const double progress = m_colourChange->value();
  auto paintBar = [&](const QRectF& bar, const QRectF& nail, const FingerPaint& look) {
    QPainterPath path;
    path.addRoundedRect(bar, bar.width() / 2, bar.width() / 2);
    if (look.shadow) {
      // A soft glow in the finger's colour, widening stroke by stroke.
      for (int ring = 3; ring >= 1; --ring) {
        painter.strokePath(path, QPen(withAlpha(look.fill, 0.08), ring * 3.0));
      }
    }
    painter.fillPath(path, look.fill);
    painter.strokePath(path, QPen(look.outline, kHandStroke));
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.nail);
    painter.drawEllipse(nail);
  };

  for (int i = 0; i < 4; ++i) {
    const FingerBar& bar = fingerBars().at(static_cast<std::size_t>(i));
    const double lift = kFingerRaise * raiseOf(i);
    painter.save();
    painter.translate(bar.centreX, kFingerBaseY);
    painter.rotate(bar.tiltDegrees);
    painter.translate(-bar.centreX, -kFingerBaseY - lift);
    const QRectF rect(bar.centreX - bar.width / 2, bar.topY, bar.width, kFingerBaseY - bar.topY);
    const QPointF nailCentre(bar.centreX, bar.topY + 0.55 * bar.width);
    paintBar(rect,
             QRectF(nailCentre.x() - 0.26 * bar.width, nailCentre.y() - 0.2 * bar.width,
                    0.52 * bar.width, 0.4 * bar.width),
             currentPaint(i, progress));
    painter.restore();
  }

  const QPainterPath palm = palmPath();
  painter.fillPath(palm, m_palette.color(ColourRole::KeyFace));
  painter.strokePath(palm, QPen(m_palette.color(ColourRole::KeyBorder), kHandStroke));

  const ThumbBar& thumb = kThumbBar;
  painter.save();
  painter.translate(thumb.foot);
  painter.rotate(thumb.turnDegrees);
  painter.translate(0, -kFingerRaise * raiseOf(kThumbIndex));
  const QRectF rect(-thumb.width / 2, -thumb.length, thumb.width, thumb.length);
  const QPointF nailCentre(0, -thumb.length + thumb.width / 2);
  paintBar(rect,
           QRectF(nailCentre.x() - 0.25 * thumb.width, nailCentre.y() - 0.19 * thumb.width,
                  0.5 * thumb.width, 0.38 * thumb.width),
           currentPaint(kThumbIndex, progress));
  painter.restore();
}

}  // namespace keystrel::keyboard::ui
