/*
 * Supplies the fixed drawing data of one hand, and tells which finger a drawn bar stands for and
 * what part it plays in the current keystroke.
 */
#include "keyboard/hand_shape.h"

namespace keystrel::keyboard {

const QList<PathStep>& palmOutline() {
  using Kind = PathStep::Kind;
  // The last curve ends at (47, 216), so Close draws the remaining edge back to the start at (46,
  // 170).
  static const QList<PathStep> outline{
      {Kind::Move, {}, {}, {46, 170}},
      {Kind::Cubic, {46, 152}, {56, 144}, {72, 144}},
      {Kind::Line, {}, {}, {156, 144}},
      {Kind::Cubic, {172, 144}, {182, 154}, {183, 172}},
      {Kind::Cubic, {185, 196}, {188, 210}, {186, 224}},
      {Kind::Cubic, {183, 250}, {164, 266}, {136, 266}},
      {Kind::Line, {}, {}, {96, 266}},
      {Kind::Cubic, {66, 266}, {48, 246}, {47, 216}},
      {Kind::Close, {}, {}, {}},
  };
  return outline;
}

const std::array<FingerBar, 4>& fingerBars() {
  static const std::array<FingerBar, 4> bars{{
      {62, 27, 104, -9},
      {94, 30, 66, -3.5},
      {127, 31, 54, 0},
      {160, 30, 74, 4.5},
  }};
  return bars;
}

Finger fingerOfBar(HandSide side, int bar) {
  // Both tables run from pinky to index, in the order of fingerBars(), because the right hand is
  // the same drawing mirrored. A bar outside 0 to 3 makes at() throw.
  static constexpr std::array<Finger, 4> kLeft{Finger::LeftPinky, Finger::LeftRing,
                                               Finger::LeftMiddle, Finger::LeftIndex};
  static constexpr std::array<Finger, 4> kRight{Finger::RightPinky, Finger::RightRing,
                                                Finger::RightMiddle, Finger::RightIndex};
  return (side == HandSide::Left ? kLeft : kRight).at(static_cast<std::size_t>(bar));
}

FingerRole fingerRole(Finger drawn, std::optional<Finger> active, std::optional<Finger> secondary) {
  // Active wins when both name the same finger; an empty optional equals no finger.
  if (active == drawn) return FingerRole::Active;
  if (secondary == drawn) return FingerRole::Secondary;
  return FingerRole::Other;
}

}  // namespace keystrel::keyboard
