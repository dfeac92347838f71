/*
 * Draws one hand as a palm and five fingers, and animates the change when other fingers become
 * active or secondary. setFingers() leads to applyFingers(), which works out each finger's new
 * look, starts a colour fade from the picture now showing and moves the raise tween. The timers
 * then repaint just the areas of the fingers that change, and paintEvent() puts the cached
 * pictures together. Pictures depend on widget size, theme and pixel ratio, so a change in one of
 * these must go through forgetPictures().
 */
#include "keyboard/ui/hand_drawing.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "shell/cubic_bezier.h"
#include "shell/ui/colour.h"
#include "shell/ui/cross_fade.h"
#include "shell/ui/drawing_cache.h"
#include "shell/ui/item_fades.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"
#include "shell/ui/tween.h"

namespace keystrel::keyboard::ui {
using shell::ui::withOpacity;

namespace {

constexpr double kChangeMs = 180;
// Both control heights are 1, so the raise never overshoots; fingerArea() relies on this, as it
// leaves room for a lift of kFingerRaise and no more.
constexpr shell::CubicBezier kRaiseCurve{0.22, 1, 0.36, 1};
// Indices 0 to 3 are the finger bars and 4 is the thumb, which has its own geometry and is painted
// after the palm.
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
// The widest ring is a stroke of 3 * 3 = 9 units, half of it outside the bar: 4.5 units, within
// kGlowRoom. A wider glow needs more room, or the edge of the picture cuts it off.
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
  // Rounding outwards plus one pixel on each side keeps smoothed edges inside the picture. Bounds
  // from 10.4 to 20.2 give an origin of 9 and a far edge of 22, so a size of 13.
  const QPoint origin(static_cast<int>(std::floor(bounds.left())) - 1,
                      static_cast<int>(std::floor(bounds.top())) - 1);
  const QSize size(static_cast<int>(std::ceil(bounds.right())) + 1 - origin.x(),
                   static_cast<int>(std::ceil(bounds.bottom())) + 1 - origin.y());
  // Qt applies the left factor first: drawing units become widget coordinates, which are then
  // shifted so that the origin lands on the picture's corner.
  return {origin, size, transform * QTransform::fromTranslate(-origin.x(), -origin.y())};
}

// A finger's picture holds its glow only when it has one.
LayerBox fingerBox(const QTransform& transform, const QRectF& bar, bool glow) {
  const double room = glow ? kGlowRoom : kHandStroke;
  return layerBox(transform, bar.adjusted(-room, -room, room, room));
}

// Where a finger raised by `lift` drawing units moves: along its own length.
QPointF raisedBy(const QTransform& transform, double lift) {
  // Subtracting the mapped zero point removes the translation and leaves a pure offset that still
  // follows the finger's tilt, the scale and the mirroring. Lift is negative because y grows
  // downwards.
  return transform.map(QPointF(0, -lift)) - transform.map(QPointF());
}

}  // namespace

HandDrawing::HandDrawing(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                         HandSide side, QWidget* parent, const HandStyle& style)
    : QWidget(parent)
    , m_palette(palette)
    , m_style(style)
    , m_side(side)
    , m_fades(new shell::ui::ItemFades(motion, kChangeMs, this)) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  for (int i = 0; i < kDrawnFingers; ++i) {
    shell::ui::Tween*& raise = m_raise.at(static_cast<std::size_t>(i));
    raise = new shell::ui::Tween(motion, kChangeMs, kRaiseCurve, this);
    // Each step of a raise repaints this finger's area alone, not the whole hand.
    connect(raise, &shell::ui::Tween::valueChanged, this, [this, i] { update(fingerArea(i)); });
  }
  m_fades->setCount(kDrawnFingers);
  connect(m_fades, &shell::ui::ItemFades::stepped, this, &HandDrawing::repaintChanging);
  // The pictures have the old theme's colours in them, so they are dropped first; the new look is
  // then applied without a fade.
  shell::ui::repaintOnThemeChange(this, palette, [this] {
    forgetPictures();
    applyFingers(false);
  });
  applyFingers(false);
}

void HandDrawing::setBackdrop(shell::ColourRole role) {
  m_backdrop.set(*this, role);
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
  // The thumb is the same Finger value on both hands, while the other bars need the side to be
  // told apart.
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

void HandDrawing::applyFingers(bool animate) {
  // Pictures made for another pixel ratio must go before the loop below, which may use one as the
  // start of a fade.
  if (m_picturesRatio != devicePixelRatioF()) forgetPictures();
  if (!animate) {
    m_fades->setCount(kDrawnFingers);
    m_changingFingers.clear();
    for (FingerFade& finger : m_fingers)
      finger.from = {};
  }
  QRegion changing = animate ? QRegion() : QRegion(rect());
  for (int i = 0; i < kDrawnFingers; ++i) {
    FingerFade& finger = m_fingers.at(static_cast<std::size_t>(i));
    const FingerPaint look = paintFor(drawnFinger(i));
    if (animate && finger.to != look) {
      // It goes on from what it shows now: a change cut short is kept as it looks, so no
      // colour between two looks is ever drawn from the finger's shapes.
      shell::ui::PlacedPicture shown = pictureOf(i);
      // A finger is mid-fade only if its timer runs and it still has a starting picture, which
      // forgetPictures() may have taken away.
      const bool moving = m_fades->isChanging(i) && !finger.from.isNull();
      if (moving) {
        // The blend on screen becomes one picture. If a fade is cut short at 0.4, the next one
        // starts from that 0.4 mix and the colour does not jump.
        shown = shell::ui::frozenCrossFade(finger.from, shown, colourProgress(i),
                                           finger.fromHalo && !finger.to.shadow);
      }
      // Remembers whether the starting picture contains a glow, either from the look being left or
      // carried over in a frozen blend. finger.to must still be the old look here.
      finger.fromHalo = (moving && finger.fromHalo) || finger.to.shadow;
      finger.from = std::move(shown);
      m_fades->start(i);
      if (!m_fades->isChanging(i)) {
        finger.from = {};  // under reduced motion
      } else if (!m_changingFingers.contains(i)) {
        m_changingFingers.append(i);
      }
      changing |= fingerArea(i);
    }
    // Both resets come after pictureOf() above, which needs the old look and its picture. The new
    // picture is made when it is first asked for.
    if (finger.to != look) finger.toPicture = {};
    finger.to = look;
    shell::ui::Tween* raise = m_raise.at(static_cast<std::size_t>(i));
    // The comparison becomes 1.0 or 0.0, the two ends of the raise. A secondary finger changes
    // colour but stays down.
    const double raised = fingerRole(drawnFinger(i), m_active, m_secondary) == FingerRole::Active;
    if (animate) {
      raise->animateTo(raised);
    } else {
      raise->jumpTo(raised);
    }
  }
  update(changing);
}

void HandDrawing::repaintChanging() {
  // The areas are gathered before finished fingers leave the list, so each of them still gets its
  // last repaint.
  QRegion changing;
  for (const int i : std::as_const(m_changingFingers))
    changing |= fingerArea(i);
  // A finger whose change has ended is drawn at its end this once, then only as its look.
  m_changingFingers.removeIf([this](int i) {
    if (m_fades->isChanging(i)) return false;
    m_fingers.at(static_cast<std::size_t>(i)).from = {};
    return true;
  });
  update(changing);
}

double HandDrawing::colourProgress(int index) const {
  // The duration must equal the one given to ItemFades in the constructor, so that colour and
  // timer end together.
  return m_fades->progress(index, kChangeMs, shell::kEaseOut);
}

QTransform HandDrawing::handTransform() const {
  // The smaller ratio fits the whole hand without distortion. A box of 200 by 250 in a widget of
  // 150 by 200 would give min(0.75, 0.8) = 0.75, so a height of 187.5 with 6.25 left free above
  // and below.
  const double scale = std::min(width() / kHandBox.width(), height() / kHandBox.height());
  QTransform transform;
  transform.translate((width() - kHandBox.width() * scale) / 2,
                      (height() - kHandBox.height() * scale) / 2);
  transform.scale(scale, scale);
  transform.translate(-kHandBox.left(), -kHandBox.top());
  // Each QTransform call acts on points before the earlier ones, so the mirroring happens in
  // drawing units. It maps x to 2 * kHandMirrorX - x: a point 10 to one side of the axis lands 10
  // to the other.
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
    // The thumb is described from its foot: the foot is the zero point, the bar runs up to
    // -length, and the turn is about the foot.
    transform.translate(thumb.foot.x(), thumb.foot.y());
    transform.rotate(thumb.turnDegrees);
    const QPointF nailCentre(0, -thumb.length + thumb.width / 2);
    return {transform, QRectF(-thumb.width / 2, -thumb.length, thumb.width, thumb.length),
            QRectF(nailCentre.x() - 0.25 * thumb.width, nailCentre.y() - 0.19 * thumb.width,
                   0.5 * thumb.width, 0.38 * thumb.width)};
  }
  const FingerBar& bar = fingerBars().at(static_cast<std::size_t>(index));
  // Moving to the base, rotating and moving back tilts the bar about its base point, while the bar
  // and nail keep their plain drawing coordinates.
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
  // The glow is always allowed for, whatever the present look, because a fade may show a glow that
  // is coming or going.
  const LayerBox box = fingerBox(place.transform, place.bar, true);
  const QRect rest(box.origin, box.size);
  // The raised offset is seldom whole, so it is rounded both ways: (1.3, -7.6) covers (1, -8) and
  // (2, -7). The united rectangle also holds the positions in between, so a moving finger leaves
  // no traces.
  const QPointF top = raisedBy(place.transform, kFingerRaise);
  return rest.united(rest.translated(qFloor(top.x()), qFloor(top.y())))
      .united(rest.translated(qCeil(top.x()), qCeil(top.y())));
}

shell::ui::PlacedPicture HandDrawing::fingerLayer(int index, const FingerPaint& look) const {
  const FingerPlace place = fingerPlace(index);
  const LayerBox box = fingerBox(place.transform, place.bar, look.shadow);
  // The key lists what shapes the picture: side, index, widget size, colours and glow. The raise
  // is left out because paintFinger() moves the finished picture, so one drawing serves the whole
  // movement.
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
            // The strokes are 9, 6 and 3 units wide and overlap, so the faint colour builds up
            // towards the bar and thins out away from it.
            painter.strokePath(path,
                               QPen(withOpacity(look.fill, kGlowAlpha), ring * kGlowRingWidth));
          }
        }
        // The fill comes after the glow, as half of each glow stroke falls inside the bar.
        painter.fillPath(path, look.fill);
        painter.strokePath(path, QPen(look.outline, kHandStroke));
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.nail);
        painter.drawEllipse(place.nail);
      });
  return {pixmap, box.origin};
}

shell::ui::PlacedPicture HandDrawing::palmLayer() const {
  const QPainterPath palm = palmPath();
  const QTransform transform = handTransform();
  // The bounding rectangle of a path leaves out the pen, so the outline needs this extra room.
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

const shell::ui::PlacedPicture& HandDrawing::pictureOf(int index) {
  FingerFade& finger = m_fingers.at(static_cast<std::size_t>(index));
  // Made on first use and kept until the look or the geometry changes. The returned reference
  // points into m_fingers, so a caller that clears toPicture must copy it first, as applyFingers()
  // does.
  if (finger.toPicture.isNull()) finger.toPicture = fingerLayer(index, finger.to);
  return finger.toPicture;
}

void HandDrawing::forgetPictures() {
  // Storing the ratio here is what stops the checks in applyFingers() and paintEvent() from
  // dropping the pictures again each time.
  m_picturesRatio = devicePixelRatioF();
  m_palm = {};
  for (FingerFade& finger : m_fingers) {
    // Without a starting picture a running fade shows its end look at once; the raise goes on,
    // since the tweens are not touched.
    finger.from = {};
    finger.toPicture = {};
  }
}

void HandDrawing::paintFinger(QPainter& painter, int index) {
  const FingerPlace place = fingerPlace(index);
  const QPointF raised = raisedBy(place.transform, kFingerRaise * raiseOf(index));
  const shell::ui::PlacedPicture& to = pictureOf(index);
  const FingerFade& finger = m_fingers.at(static_cast<std::size_t>(index));
  const auto draw = [&](const shell::ui::PlacedPicture& picture) {
    // Both pictures of a fade are shifted by the same offset, so they stay aligned while the
    // finger rises.
    painter.drawPixmap(QPointF(picture.origin) + raised, picture.pixmap);
  };
  if (finger.from.isNull()) {
    draw(to);
    return;
  }
  // The halo flag is true only when a glow is fading out, that is, when the start has one and the
  // end does not.
  shell::ui::paintCrossFade(painter, finger.from, to, colourProgress(index),
                            finger.fromHalo && !finger.to.shadow, draw);
}

void HandDrawing::paintEvent(QPaintEvent* event) {
  // An empty widget would give a scale of zero and pictures with nothing in them.
  if (size().isEmpty()) return;
  if (m_picturesRatio != devicePixelRatioF()) forgetPictures();
  if (m_palm.isNull()) m_palm = palmLayer();
  QPainter painter(this);
  // Rectangle by rectangle: Qt draws a picture clipped to a rectangle on its fast path, and
  // clipped to any other shape line by line.
  for (const QRect& dirty : event->region()) {
    painter.setClipRect(dirty);
    m_backdrop.paint(painter, dirty, m_palette);
    // fingerArea() includes the raised position and the glow, so a finger that reaches into this
    // rectangle from outside is still painted.
    const auto needed = [&](int index) { return fingerArea(index).intersects(dirty); };
    for (int i = 0; i < kThumbIndex; ++i) {
      if (needed(i)) paintFinger(painter, i);
    }
    // The palm goes over the lower ends of the four fingers, and the thumb goes over the palm;
    // another order would change which edges show.
    painter.drawPixmap(m_palm.origin, m_palm.pixmap);
    if (needed(kThumbIndex)) paintFinger(painter, kThumbIndex);
  }
}

void HandDrawing::resizeEvent(QResizeEvent*) {
  // The pictures are drawn at the widget's size, not scaled, so a resize makes them all out of
  // date.
  forgetPictures();
}

}  // namespace keystrel::keyboard::ui
