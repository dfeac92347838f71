#pragma once

#include <array>

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QtGlobal>

#include "games/catch_round.h"
#include "shell/moving_value.h"

namespace keystrel::games {

// Where everything of the Catch the Letter garden stands in a play area of a given size, in
// pixels, and how the moving parts move with the scene's clock (milliseconds, which stands
// still while the round does).

inline constexpr double kSceneRemPx = 16;
inline constexpr int kCloudCount = 2;
inline constexpr int kFlowerCount = 6;

QRectF sunRect(const QSizeF& area);
// A cloud's 120 × 50 drawing, crossing the sky right to left; standing still under reduced
// motion.
QRectF cloudRect(const QSizeF& area, int cloud, qint64 sceneMs, bool reducedMotion);
// The bottom 46 %, where the 1000 × 400 hills drawing is stretched.
QRectF hillsRect(const QSizeF& area);
// The strip of tufts standing on the grass line.
QRectF grassRect(const QSizeF& area);
double grassLineY(const QSizeF& area);

struct FlowerPlace {
  QPointF foot;  // the stem's foot, on the grass line
  double width = 0;
  bool alternate = false;  // the second flower colour
};
FlowerPlace flowerPlace(const QSizeF& area, int flower);
// Degrees the flower leans about its foot.
double flowerSway(int flower, qint64 sceneMs);

// The falling target's centre at an eased progress (0 at the top, 1 on the ground).
QPointF targetCentre(const QSizeF& area, double lane, double eased);
double keyCapSide(const QSizeF& area);

struct TargetShadow {
  QRectF rect;  // at full width; drawn scaled across by `scaleX` about its centre
  double scaleX = 1;
  double opacity = 0;
};
TargetShadow targetShadow(const QSizeF& area, double lane, double eased, bool word);

// The rabbit's 200 × 200 drawing, its centre at `across` (a fraction of the width).
QRectF rabbitBox(const QSizeF& area, double across);

// How the target looks, apart from where it falls.
struct TargetLook {
  double scale = 1;
  double scaleY = 1;  // squash, over `scale`
  double opacity = 1;
  double offsetY = 0;   // px, downwards positive
  double rotation = 0;  // degrees
};

// The target's coming into view, its rocking while it falls, and its caught and missed ends.
class TargetMotion {
 public:
  void appear(qint64 nowMs, bool reducedMotion);
  void caught(qint64 nowMs, bool reducedMotion);
  void missed(qint64 nowMs, bool reducedMotion);
  // `sceneMs` drives the rocking, which stops once the target is caught or missed.
  TargetLook lookAt(qint64 nowMs, qint64 sceneMs) const;
  // Apart from the rocking, which follows the scene's clock.
  bool isMovingAt(qint64 nowMs) const;
  bool isRocking() const { return m_rocking; }
  // Caught and faded out: nothing left to draw.
  bool isGoneAt(qint64 nowMs) const;

 private:
  enum Part { Scale, ScaleY, Opacity, OffsetY, Rotation, PartCount };
  std::array<shell::MovingValue, PartCount> m_parts{shell::MovingValue(1), shell::MovingValue(1),
                                                    shell::MovingValue(1), shell::MovingValue(0),
                                                    shell::MovingValue(0)};
  bool m_rocking = false;
  bool m_caught = false;
};

}  // namespace keystrel::games
