#include "keyboard/ui/hand_drawing.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "shell/cubic_bezier.h"
#include "shell/ui/colour.h"
#include "shell/ui/cross_fade.h"
#include "shell/ui/drawing_cache.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"
#include "shell/ui/tween.h"

namespace keystrel::keyboard::ui {
using shell::ui::tweened;
using shell::ui::withOpacity;

namespace {

constexpr double kChangeMs = 180;
constexpr shell::CubicBezier kRaiseCurve{0.22, 1, 0.36, 1};
constexpr int kThumbIndex = 4;
constexpr int kPreferredWidth = 150;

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

// Room around a finger's bar for its glow, in drawing units.
constexpr double kGlowRoom = 6;
constexpr int kGlowRings = 3;
constexpr double kGlowRingWidth = 3;
constexpr double kGlowAlpha = 0.08;

// The whole-pixel box that holds `area` once transformed, and the transform that draws into a
// picture of that box.
struct LayerBox {
  QPoint origin;
  QSize size;
  QTransform transform;
};

LayerBox layerBox(const QTransform& transform, const QRectF& area) {
  const QRectF bounds = transform.mapRect(area);
  const QPoint origin(static_cast<int>(std::floor(bounds.left())) - 1,
                      static_cast<int>(std::floor(bounds.top())) - 1);
  const QSize size(static_cast<int>(std::ceil(bounds.right())) + 1 - origin.x(),
                   static_cast<int>(std::ceil(bounds.bottom())) + 1 - origin.y());
  return {origin, size, transform * QTransform::fromTranslate(-origin.x(), -origin.y())};
}

// A finger's picture holds its glow only when it has one.
LayerBox fingerBox(const QTransform& transform, const QRectF& bar, bool glow) {
  const double room = glow ? kGlowRoom : kHandStroke;
  return layerBox(transform, bar.adjusted(-room, -room, room, room));
}

// Where a finger raised by `lift` drawing units moves: along its own length.
QPointF raisedBy(const QTransform& transform, double lift) {
  return transform.map(QPointF(0, -lift)) - transform.map(QPointF());
}

}  // namespace

HandDrawing::HandDrawing(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                         HandSide side, QWidget* parent, const HandStyle& style)
    : QWidget(parent)
    , m_palette(palette)
    , m_style(style)
    , m_side(side)
    , m_colourChange(new shell::ui::Tween(motion, kChangeMs, shell::kEaseOut, this)) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  for (shell::ui::Tween*& raise : m_raise) {
    raise = new shell::ui::Tween(motion, kChangeMs, kRaiseCurve, this);
    connect(raise, &shell::ui::Tween::valueChanged, this, [this] { update(m_changing); });
  }
  connect(m_colourChange, &shell::ui::Tween::valueChanged, this, [this] { update(m_changing); });
  shell::ui::repaintOnThemeChange(this, palette, [this] { applyFingers(false); });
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
  const HandColours& colours = m_style.colours.in(m_palette.theme());
  const FingerColours* role = &colours.other;
  switch (fingerRole(finger, m_active, m_secondary)) {
    case FingerRole::Active:
      role = &colours.active;
      break;
    case FingerRole::Secondary:
      role = &colours.secondary;
      break;
    case FingerRole::Other:
      break;
  }
  return {resolve(m_palette, role->fill, finger), resolve(m_palette, role->outline, finger),
          resolve(m_palette, role->nail, finger), role->glow};
}

HandDrawing::FingerPaint HandDrawing::currentPaint(int index, double progress) const {
  const auto slot = static_cast<std::size_t>(index);
  const FingerPaint& from = m_from.at(slot);
  const FingerPaint& to = m_to.at(slot);
  return {tweened(from.fill, to.fill, progress), tweened(from.outline, to.outline, progress),
          tweened(from.nail, to.nail, progress), to.shadow};
}

void HandDrawing::applyFingers(bool animate) {
  const double progress = m_colourChange->value();
  m_changing = animate ? QRect() : rect();
  for (int i = 0; i < kDrawnFingers; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    // A finger cut short mid-fade is drawn as two pictures, which its blended colours may not
    // tell apart from where it is going: it still changes.
    const bool fading = progress < 1 && m_from.at(slot) != m_to.at(slot);
    const FingerPaint now = currentPaint(i, progress);
    m_from.at(slot) = animate ? now : paintFor(drawnFinger(i));
    m_to.at(slot) = paintFor(drawnFinger(i));
    const double raised = fingerRole(drawnFinger(i), m_active, m_secondary) == FingerRole::Active;
    // Only the fingers that change or still move are drawn again.
    if (animate && (fading || m_from.at(slot) != m_to.at(slot) || raiseOf(i) != raised))
      m_changing |= fingerArea(i);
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
  update(m_changing);
}

QTransform HandDrawing::handTransform() const {
  const double scale = std::min(width() / kHandBox.width(), height() / kHandBox.height());
  QTransform transform;
  transform.translate((width() - kHandBox.width() * scale) / 2,
                      (height() - kHandBox.height() * scale) / 2);
  transform.scale(scale, scale);
  transform.translate(-kHandBox.left(), -kHandBox.top());
  if (m_side == HandSide::Right) {
    transform.translate(2 * kHandMirrorX, 0);
    transform.scale(-1, 1);
  }
  return transform;
}

HandDrawing::FingerPlace HandDrawing::fingerPlace(int index) const {
  QTransform transform = handTransform();
  if (index == kThumbIndex) {
    const ThumbBar& thumb = kThumbBar;
    transform.translate(thumb.foot.x(), thumb.foot.y());
    transform.rotate(thumb.turnDegrees);
    const QPointF nailCentre(0, -thumb.length + thumb.width / 2);
    return {transform, QRectF(-thumb.width / 2, -thumb.length, thumb.width, thumb.length),
            QRectF(nailCentre.x() - 0.25 * thumb.width, nailCentre.y() - 0.19 * thumb.width,
                   0.5 * thumb.width, 0.38 * thumb.width)};
  }
  const FingerBar& bar = fingerBars().at(static_cast<std::size_t>(index));
  transform.translate(bar.centreX, kFingerBaseY);
  transform.rotate(bar.tiltDegrees);
  transform.translate(-bar.centreX, -kFingerBaseY);
  const QPointF nailCentre(bar.centreX, bar.topY + 0.55 * bar.width);
  return {transform,
          QRectF(bar.centreX - bar.width / 2, bar.topY, bar.width, kFingerBaseY - bar.topY),
          QRectF(nailCentre.x() - 0.26 * bar.width, nailCentre.y() - 0.2 * bar.width,
                 0.52 * bar.width, 0.4 * bar.width)};
}

QRect HandDrawing::fingerArea(int index) const {
  const FingerPlace place = fingerPlace(index);
  const LayerBox box = fingerBox(place.transform, place.bar, true);
  const QRect rest(box.origin, box.size);
  const QPointF top = raisedBy(place.transform, kFingerRaise);
  return rest.united(rest.translated(qFloor(top.x()), qFloor(top.y())))
      .united(rest.translated(qCeil(top.x()), qCeil(top.y())));
}

HandDrawing::Layer HandDrawing::fingerLayer(int index, const FingerPaint& look) const {
  const FingerPlace place = fingerPlace(index);
  const LayerBox box = fingerBox(place.transform, place.bar, look.shadow);
  shell::ui::DrawingKey key = shell::ui::DrawingKey(u"hand-finger")
                                  .add(m_side == HandSide::Left ? u"left" : u"right")
                                  .add(index)
                                  .add(width())
                                  .add(height())
                                  .add(look.fill)
                                  .add(look.outline)
                                  .add(look.nail)
                                  .add(look.shadow ? 1 : 0);
  const QPixmap pixmap = shell::ui::sharedDrawing(
      std::move(key), box.size, devicePixelRatioF(), [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(box.transform);
        QPainterPath path;
        path.addRoundedRect(place.bar, place.bar.width() / 2, place.bar.width() / 2);
        if (look.shadow) {
          // A soft glow in the finger's colour, widening stroke by stroke.
          for (int ring = kGlowRings; ring >= 1; --ring) {
            painter.strokePath(path,
                               QPen(withOpacity(look.fill, kGlowAlpha), ring * kGlowRingWidth));
          }
        }
        painter.fillPath(path, look.fill);
        painter.strokePath(path, QPen(look.outline, kHandStroke));
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.nail);
        painter.drawEllipse(place.nail);
      });
  return {pixmap, box.origin};
}

HandDrawing::Layer HandDrawing::palmLayer() const {
  const QPainterPath palm = palmPath();
  const QTransform transform = handTransform();
  const LayerBox box = layerBox(transform, palm.boundingRect().adjusted(-kHandStroke, -kHandStroke,
                                                                        kHandStroke, kHandStroke));
  const HandColours& colours = m_style.colours.in(m_palette.theme());
  const QColor face = resolve(m_palette, colours.palmFill);
  const QColor border = resolve(m_palette, colours.palmOutline);
  shell::ui::DrawingKey key = shell::ui::DrawingKey(u"hand-palm")
                                  .add(m_side == HandSide::Left ? u"left" : u"right")
                                  .add(width())
                                  .add(height())
                                  .add(face)
                                  .add(border);
  const QPixmap pixmap = shell::ui::sharedDrawing(
      std::move(key), box.size, devicePixelRatioF(), [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(box.transform);
        painter.fillPath(palm, face);
        painter.strokePath(palm, QPen(border, kHandStroke));
      });
  return {pixmap, box.origin};
}

void HandDrawing::paintFinger(QPainter& painter, int index) const {
  const FingerPlace place = fingerPlace(index);
  const QPointF raised = raisedBy(place.transform, kFingerRaise * raiseOf(index));
  const auto slot = static_cast<std::size_t>(index);
  const FingerPaint& from = m_from.at(slot);
  const FingerPaint& to = m_to.at(slot);
  shell::ui::paintCrossFade(painter, from, to, m_colourChange->value(), from.shadow && !to.shadow,
                            [&](const FingerPaint& look) {
                              const Layer layer = fingerLayer(index, look);
                              painter.drawPixmap(layer.origin + raised, layer.pixmap);
                            });
}

void HandDrawing::paintEvent(QPaintEvent* event) {
  if (size().isEmpty()) return;
  QPainter painter(this);
  const QRect dirty = event->rect();
  const auto needed = [&](int index) { return fingerArea(index).intersects(dirty); };
  for (int i = 0; i < kThumbIndex; ++i) {
    if (needed(i)) paintFinger(painter, i);
  }
  const Layer palm = palmLayer();
  painter.drawPixmap(palm.origin, palm.pixmap);
  if (needed(kThumbIndex)) paintFinger(painter, kThumbIndex);
}

void HandDrawing::resizeEvent(QResizeEvent*) {
  m_changing = rect();
}

}  // namespace keystrel::keyboard::ui
