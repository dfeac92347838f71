/*
 * Works out the garden's geometry from the play area's size and animates the falling target. The
 * placing functions keep no state, so the same arguments give the same place. The target's motion
 * does keep state: `appear`, `caught` and `missed` start its moving values at a given time, and
 * `lookAt` reads them for a frame. Two clocks run here: `now` drives those moving values, while
 * `sceneMs` drives clouds, flowers and rocking.
 */
#include "games/catch_scene.h"

#include <algorithm>
#include <cmath>

#include "shell/cubic_bezier.h"

namespace keystrel::games {
namespace {

using shell::CubicBezier;

constexpr double kRockMs = 2400;
constexpr CubicBezier kCaughtEasing{0.4, 0, 0.2, 1};
constexpr shell::SpringShape kAppearSpring{420, 22, 1};

struct CloudPath {
  double top;          // share of the height
  double widthShare;   // of the width
  double heightShare;  // the width's limit, as a share of the height
  double crossingMs;   // from 110 % to −30 % of the width
  double headStartMs;  // how far into its crossing it begins
  double stillAt;      // its place under reduced motion, a share of the width
};
constexpr std::array<CloudPath, kCloudCount> kClouds{{
    {0.12, 0.22, 0.44, 95000, 0, 0.60},
    {0.26, 0.15, 0.30, 75000, 30000, 0.20},
}};

struct FlowerSpot {
  double across;
  double size;
};
constexpr std::array<FlowerSpot, kFlowerCount> kFlowers{
    {{0.06, 1}, {0.15, 0.8}, {0.24, 0.9}, {0.71, 0.85}, {0.82, 1}, {0.93, 0.75}}};

// From 0 up to just under 1 for times of 0 or more; `fmod` keeps the sign, so a negative time
// would give a negative phase.
double phaseOf(double ms, double cycleMs) {
  return std::fmod(ms, cycleMs) / cycleMs;
}

// Back and forth between −1 and 1 over a cycle, easing at each end.
double swing(double ms, double cycleMs) {
  // Starts a cycle at −1, passes 0 at a quarter and reaches 1 halfway.
  return -std::cos(2 * M_PI * phaseOf(ms, cycleMs));
}

}  // namespace

QRectF sunRect(const QSizeF& area) {
  // The height's limit keeps the sun small in a wide, low area: 1000 × 400 gives min(110, 88) =
  // 88, with the left edge at 910 − 88 = 822.
  const double side = std::min(area.width() * 0.11, area.height() * 0.22);
  const double right = area.width() * 0.91;
  return {right - side, area.height() * 0.09, side, side};
}

QRectF cloudRect(const QSizeF& area, int cloud, qint64 sceneMs, bool reducedMotion) {
  const CloudPath& path = kClouds[static_cast<std::size_t>(std::clamp(cloud, 0, kCloudCount - 1))];
  const double width = std::min(area.width() * path.widthShare, area.height() * path.heightShare);
  const double height = width * 50.0 / 120.0;
  double across = path.stillAt;
  if (!reducedMotion) {
    // At scene time 0 the first cloud is at 1.1, just off the right edge, and the second is 30000
    // / 75000 = 0.4 into its crossing, at 1.1 − 0.56 = 0.54. A crossing ends at −0.3, and no cloud
    // is wider than 0.22 of the area, so the jump back to the right happens out of sight.
    const double t = phaseOf(static_cast<double>(sceneMs) + path.headStartMs, path.crossingMs);
    across = 1.1 - 1.4 * t;
  }
  return {area.width() * across, area.height() * path.top, width, height};
}

QRectF hillsRect(const QSizeF& area) {
  const double height = area.height() * 0.46;
  return {0, area.height() - height, area.width(), height};
}

double grassLineY(const QSizeF& area) {
  return area.height() * 0.81;
}

QRectF grassRect(const QSizeF& area) {
  const double height = area.height() * 0.06;
  return {0, grassLineY(area) - height, area.width(), height};
}

FlowerPlace flowerPlace(const QSizeF& area, int flower) {
  const auto index = static_cast<std::size_t>(std::clamp(flower, 0, kFlowerCount - 1));
  const FlowerSpot& spot = kFlowers[index];
  return {QPointF(area.width() * spot.across, grassLineY(area)), area.width() * 0.022 * spot.size,
          index % 2 == 1};
}

double flowerSway(int flower, qint64 sceneMs) {
  // Odd flowers have a longer cycle and a head start, so neighbours do not lean in step.
  const bool second = flower % 2 == 1;
  const double cycleMs = second ? 4600 : 3800;
  const double startMs = second ? 1400 : 0;
  return 4 * swing(static_cast<double>(sceneMs) + startMs, cycleMs);
}

QPointF targetCentre(const QSizeF& area, double lane, double eased) {
  // The pixel part shrinks to nothing at the ground. In an area 500 high the centre goes from 75 +
  // 40 = 115 to 500 × 0.66 = 330.
  const double y = area.height() * (0.15 + eased * 0.51) + (1 - eased) * 2.5 * kSceneRemPx;
  return {area.width() * lane, y};
}

double keyCapSide(const QSizeF& area) {
  // The cap is 86.4 px; areas lower than about 332 px use 26 % of their height instead.
  return std::min(5.4 * kSceneRemPx, area.height() * 0.26);
}

TargetShadow targetShadow(const QSizeF& area, double lane, double eased, bool word) {
  const double width = area.width() * (word ? 0.18 : 0.10);
  const double height = area.height() * 0.03;
  const QPointF centre(area.width() * lane, area.height() * 0.75);
  // Clamped so that progress outside 0 to 1 cannot push the shadow past its ranges: 0.35 to 1 in
  // scale, 0.12 to 0.38 in opacity.
  const double p = std::clamp(eased, 0.0, 1.0);
  return {QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height), 0.35 + 0.65 * p,
          0.12 + 0.26 * p};
}

QRectF rabbitBox(const QSizeF& area, double across) {
  // The smallest limit wins: 1000 × 400 gives min(280, 230, 184) = 184, standing on y = 368.
  const double side = std::min({area.width() * 0.28, 230.0, area.height() * 0.46});
  const double bottom = area.height() * 0.92;
  return {area.width() * across - side / 2, bottom - side, side, side};
}

void TargetMotion::appear(qint64 now, bool reducedMotion) {
  m_caught = false;
  auto& p = m_parts;
  // Both are reset before the branch because `missed` turns the target to 6 degrees, and the
  // reduced path below would otherwise begin tilted.
  p[ScaleY].jumpTo(1);
  p[Rotation].jumpTo(0);
  if (reducedMotion) {
    m_rocking = false;
    p[Scale].jumpTo(1);
    p[OffsetY].jumpTo(0);
    p[Opacity].jumpTo(0);
    p[Opacity].tweenTo(1, 200, shell::kEaseOut, now);
    return;
  }
  m_rocking = true;
  p[Scale].jumpTo(0.4);
  p[Opacity].jumpTo(0);
  p[OffsetY].jumpTo(-12);
  p[Scale].springTo(1, kAppearSpring, now);
  p[Opacity].springTo(1, kAppearSpring, now);
  p[OffsetY].springTo(0, kAppearSpring, now);
}

void TargetMotion::caught(qint64 now, bool reducedMotion) {
  m_rocking = false;
  // Set before the reduced-motion return, since `isGoneAt` needs it for either fade.
  m_caught = true;
  auto& p = m_parts;
  if (reducedMotion) {
    p[Opacity].tweenTo(0, 180, shell::kEaseOut, now);
    return;
  }
  p[Rotation].tweenTo(0, 320, kCaughtEasing, now);
  p[Scale].tweenTo(0.25, 320, kCaughtEasing, now);
  p[OffsetY].tweenTo(70, 320, kCaughtEasing, now);
  p[Opacity].tweenTo(0, 320, kCaughtEasing, now);
}

// Leaves `m_caught` as `appear` cleared it, so a missed target never counts as gone: it stays
// faintly visible, at 0.35 or 0.4 opacity.
void TargetMotion::missed(qint64 now, bool reducedMotion) {
  m_rocking = false;
  auto& p = m_parts;
  if (reducedMotion) {
    p[Opacity].tweenTo(0.4, 250, shell::kEaseOut, now);
    return;
  }
  // A miss can cut the appearing spring short, so the scale is settled at once; the bounce below
  // has no scale step of its own.
  p[Scale].jumpTo(1);
  p[OffsetY].keyframes({0, -14, 0}, 500, now);
  p[Rotation].keyframes({0, 9, 6}, 500, now);
  p[ScaleY].keyframes({1, 0.82, 1}, 500, now);
  p[Opacity].tweenTo(0.35, 500, shell::kEaseOut, now);
}

TargetLook TargetMotion::lookAt(qint64 now, qint64 sceneMs) const {
  const auto& p = m_parts;
  TargetLook look{p[Scale].valueAt(now), p[ScaleY].valueAt(now),
                  std::clamp(p[Opacity].valueAt(now), 0.0, 1.0), p[OffsetY].valueAt(now),
                  p[Rotation].valueAt(now)};
  // Rocking replaces the stored rotation, up to 3 degrees each way, and holds still whenever the
  // scene's clock does.
  if (m_rocking) look.rotation = 3 * swing(static_cast<double>(sceneMs), kRockMs);
  return look;
}

bool TargetMotion::isMovingAt(qint64 now) const {
  return std::any_of(m_parts.begin(), m_parts.end(),
                     [now](const auto& part) { return part.isMovingAt(now); });
}

bool TargetMotion::isGoneAt(qint64 now) const {
  return m_caught && !m_parts[Opacity].isMovingAt(now) && m_parts[Opacity].target() <= 0;
}

}  // namespace keystrel::games
