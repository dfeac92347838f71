/*
 * Paints the rabbit from simple shapes in a fixed drawing space and works out how far it may
 * reach. paintRabbit() maps that space onto the box, draws the shadow, then adds the body's
 * transform, so that lean, jump, stretch and breath carry all later shapes together. Ears, arms
 * and eyes add a movement of their own between save and restore. Shapes go from back to front, so
 * the order of the calls decides what covers what. rabbitBounds() uses the same two transforms and
 * stays right only while both do.
 */
#include "games/ui/rabbit_drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include "games/ui/catch_colours.h"
#include "shell/ui/colour.h"

namespace keystrel::games::ui {
namespace {

using shell::ui::withOpacity;

constexpr double kLineWidth = 2.5;
constexpr double kEarTop = 18;
constexpr double kEarHeight = 86;
constexpr double kArmTop = 136;
constexpr double kArmHeight = 30;
// Side of the drawing space; the coordinates in the painting code are in these units, with y
// growing downwards.
constexpr double kSide = 200;
// Room around the turned body for the ears' and arms' own turns and the outline.
constexpr double kLimbRoom = 0.2;

// The lean and the body's pose carry everything above the shadow; the body pivots on its
// bottom centre.
QTransform bodyTransform(const RabbitFrame& frame) {
  const QPointF foot(100, 190);
  QTransform turn;
  // Calls on a QTransform reach a point in reverse order: the foot goes to the origin, then come
  // scale, jump and lean, then the way back. With a height factor of 1.1 and no lean or jump, the
  // head's centre at y 106 lands at 190 − 84 × 1.1 = 97.6, while the foot at 190 stays put.
  turn.translate(foot.x(), foot.y());
  turn.rotate(frame.lean);
  turn.translate(0, frame.pose.bodyY);
  turn.scale(frame.pose.bodyWidth, frame.pose.bodyHeight * frame.breath);
  turn.translate(-foot.x(), -foot.y());
  return turn;
}

// A box 120 wide with its left edge at 10 scales by 0.6, so x 100 lands at 70. Width and height
// scale apart, so only a square box keeps the proportions.
QTransform boxTransform(const QRectF& box) {
  QTransform place;
  place.translate(box.left(), box.top());
  place.scale(box.width() / kSide, box.height() / kSide);
  return place;
}

QPainterPath mouthPath(RabbitMood mood) {
  QPainterPath path;
  // The curve passes halfway between its ends and the control point: for Happy, ends at y 124 and
  // control at 139 put the lowest point at 131.5. A lower control point means a wider smile.
  const auto curve = [&path](double x1, double y1, double cx, double cy, double x2, double y2) {
    path.moveTo(x1, y1);
    path.quadTo(cx, cy, x2, y2);
  };
  switch (mood) {
    case RabbitMood::Idle:
      curve(90, 126, 100, 132, 110, 126);
      break;
    case RabbitMood::Curious:
      curve(91, 126, 100, 131, 109, 126);
      break;
    case RabbitMood::Anticipate:
      curve(92, 127, 100, 130, 108, 127);
      break;
    case RabbitMood::Catch:
      curve(88, 124, 100, 138, 112, 124);
      break;
    case RabbitMood::Happy:
      curve(87, 124, 100, 139, 113, 124);
      break;
    case RabbitMood::Miss:
      path.moveTo(93, 128);
      path.lineTo(107, 128);
      break;
    case RabbitMood::Celebrate:
      curve(86, 122, 100, 142, 114, 122);
      // Joins the corners with a straight upper edge, giving an open mouth that paintRabbit()
      // fills.
      path.closeSubpath();
      break;
  }
  return path;
}

// Turns the painter by `degrees` about `pivot`, scaling the height about it too.
void turnAbout(QPainter& painter, QPointF pivot, double degrees, double heightScale = 1) {
  painter.translate(pivot);
  painter.rotate(degrees);
  painter.scale(1, heightScale);
  painter.translate(-pivot);
}

// `side` is −1 or 1 and mirrors the turn. The pivot is on the ear's middle line at y 18 + 86 ×
// 0.95 = 99.7, near its root, so the tip swings while the root stays behind the head.
void paintEar(QPainter& painter, double x, double side, const RabbitPose& pose,
              const CatchColours& colours, const QPen& outline) {
  painter.save();
  turnAbout(painter, QPointF(x + 12, kEarTop + kEarHeight * 0.95), pose.earTurn * side,
            pose.earHeight);
  painter.setPen(outline);
  painter.setBrush(colours[CatchColour::Rabbit]);
  painter.drawRoundedRect(QRectF(x, kEarTop, 24, kEarHeight), 12, 12);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colours[CatchColour::EarPink]);
  painter.drawRoundedRect(QRectF(x + 6, kEarTop + 10, 12, 62), 6, 6);
  painter.restore();
}

void paintArm(QPainter& painter, double x, double side, const RabbitPose& pose,
              const CatchColours& colours, const QPen& outline) {
  painter.save();
  // Written before the turn, so it acts after it: the whole arm, pivot included, shifts along the
  // body and not along the turned arm.
  painter.translate(0, pose.armY);
  turnAbout(painter, QPointF(x + 7, kArmTop + kArmHeight * 0.12), pose.armTurn * side);
  painter.setPen(outline);
  painter.setBrush(colours[CatchColour::Rabbit]);
  painter.drawRoundedRect(QRectF(x, kArmTop, 14, kArmHeight), 7, 7);
  painter.restore();
}

void paintEye(QPainter& painter, double x, const RabbitFrame& frame, const CatchColours& colours) {
  const QPointF centre(x, 102);
  painter.save();
  // `blink` scales the height about the eye's centre: 1 is fully open, 0 is flat. The white
  // highlight is drawn under the same scale and closes with the eye.
  turnAbout(painter, centre, 0, frame.blink);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colours[CatchColour::RabbitLine]);
  painter.drawEllipse(centre, 8, 8);
  const double down = frame.mood == RabbitMood::Miss ? 0.5 : -2;
  painter.setBrush(Qt::white);
  // A gaze of −1 puts the highlight 2 units left of the centre, 0 puts it 1.5 right and 1 puts it
  // 5 right.
  painter.drawEllipse(centre + QPointF(frame.gaze * 3.5 + 1.5, down), 3, 3);
  painter.restore();
}

}  // namespace

void paintRabbit(QPainter& painter, const QRectF& box, const RabbitFrame& frame,
                 const CatchColours& colours) {
  const RabbitPose& pose = frame.pose;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // `true` combines with the transform the painter already has instead of replacing it.
  painter.setTransform(boxTransform(box), true);

  // Drawn before the body's transform is added, so the shadow stays on the ground while the body
  // jumps or leans.
  painter.setPen(Qt::NoPen);
  painter.setBrush(withOpacity(colours[CatchColour::DeepGround], pose.shadowOpacity));
  painter.drawEllipse(QPointF(100, 188), 42 * pose.shadowWidth, 7);

  painter.setTransform(bodyTransform(frame), true);

  const QPen outline(colours[CatchColour::RabbitLine], kLineWidth, Qt::SolidLine, Qt::RoundCap,
                     Qt::RoundJoin);
  // The ears come first, so the head drawn later covers their roots.
  paintEar(painter, 70, -1, pose, colours, outline);
  paintEar(painter, 106, 1, pose, colours, outline);

  painter.setPen(outline);
  painter.setBrush(colours[CatchColour::Rabbit]);
  painter.drawEllipse(QPointF(100, 150), 40, 36);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colours[CatchColour::RabbitShade]);
  painter.drawEllipse(QPointF(100, 158), 20, 18);
  painter.setPen(outline);
  painter.setBrush(colours[CatchColour::Rabbit]);
  painter.drawEllipse(QPointF(74, 182), 17, 8);
  painter.drawEllipse(QPointF(126, 182), 17, 8);

  paintArm(painter, 54, -1, pose, colours, outline);
  paintArm(painter, 132, 1, pose, colours, outline);

  painter.setPen(outline);
  painter.setBrush(colours[CatchColour::Rabbit]);
  painter.drawEllipse(QPointF(100, 106), 40, 40);
  painter.setPen(Qt::NoPen);
  painter.setBrush(withOpacity(colours[CatchColour::Cheek], 0.8));
  painter.drawEllipse(QPointF(72, 118), 7, 7);
  painter.drawEllipse(QPointF(128, 118), 7, 7);

  paintEye(painter, 84, frame, colours);
  paintEye(painter, 116, frame, colours);

  // Has no outline because the pen was switched off for the cheeks and paintEye() restores what it
  // changes.
  painter.setBrush(colours[CatchColour::EarPink]);
  painter.drawEllipse(QPointF(100, 117), 4.5, 3.2);
  painter.setPen(outline);
  // QPainter fills an open path as if it were closed, so the curved mouths need the brush off;
  // only the closed Celebrate mouth is filled.
  if (frame.mood == RabbitMood::Celebrate)
    painter.setBrush(colours[CatchColour::EarPink]);
  else
    painter.setBrush(Qt::NoBrush);
  painter.drawPath(mouthPath(frame.mood));
  painter.restore();
}

QRect rabbitBounds(const QRectF& box, const RabbitFrame& frame) {
  const QRectF square(0, 0, kSide, kSide);
  // In a product of QTransforms the left one acts first: body, then box, as in paintRabbit().
  // mapRect() gives the upright rectangle around the turned square.
  const QRectF body = (bodyTransform(frame) * boxTransform(box)).mapRect(square);
  const double room = kLimbRoom * box.width();
  // The box is joined in because the shadow does not follow the body. A box 120 wide adds 24 on
  // each side, and toAlignedRect() rounds outwards.
  return body.united(box).adjusted(-room, -room, room, room).toAlignedRect();
}

}  // namespace keystrel::games::ui
