/*
 * Maps a finger to its identifier, name, hand and Shift finger, and an identifier back to its
 * finger. The texts sit in a table indexed by the enum's value, so a change to the order of Finger
 * must be made in the table too.
 */
#include "keyboard/finger.h"

namespace keystrel::keyboard {
namespace {

struct FingerText {
  const char* id;
  const char* name;
};

// In the order of Finger.
constexpr std::array<FingerText, kFingers.size()> kFingerTexts{{
    {"left-pinky", "Left pinky"},
    {"left-ring", "Left ring"},
    {"left-middle", "Left middle"},
    {"left-index", "Left index"},
    {"right-index", "Right index"},
    {"right-middle", "Right middle"},
    {"right-ring", "Right ring"},
    {"right-pinky", "Right pinky"},
    {"thumb", "Thumb"},
}};

const FingerText& textsOf(Finger finger) {
  return kFingerTexts[static_cast<std::size_t>(finger)];
}

}  // namespace

QString fingerId(Finger finger) {
  return QLatin1String(textsOf(finger).id);
}

std::optional<Finger> fingerFromId(const QString& id) {
  for (Finger finger : kFingers) {
    // The comparison is exact and case-sensitive: "left-pinky" is found, "Left-Pinky" isn't.
    if (id == QLatin1String(textsOf(finger).id)) return finger;
  }
  return std::nullopt;
}

QString fingerName(Finger finger) {
  return QLatin1String(textsOf(finger).name);
}

Hand handOf(Finger finger) {
  if (finger == Finger::Thumb) return Hand::Both;
  // This relies on the enum's order, with the four left fingers first and LeftIndex the last of
  // them. The thumb must be handled before, or it would count as a right finger.
  return finger <= Finger::LeftIndex ? Hand::Left : Hand::Right;
}

std::optional<Finger> shiftFingerFor(Finger finger) {
  switch (handOf(finger)) {
    case Hand::Left:
      return Finger::RightPinky;
    case Hand::Right:
      return Finger::LeftPinky;
    case Hand::Both:
      break;
  }
  return std::nullopt;
}

}  // namespace keystrel::keyboard
