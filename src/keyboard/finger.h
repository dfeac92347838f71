#pragma once

#include <array>
#include <optional>

#include <QString>

namespace keystrel::keyboard {

// In the order every list of fingers is shown.
enum class Finger {
  LeftPinky,
  LeftRing,
  LeftMiddle,
  LeftIndex,
  RightIndex,
  RightMiddle,
  RightRing,
  RightPinky,
  Thumb,
};

inline constexpr std::array<Finger, 9> kFingers{
    Finger::LeftPinky, Finger::LeftRing,   Finger::LeftMiddle,
    Finger::LeftIndex, Finger::RightIndex, Finger::RightMiddle,
    Finger::RightRing, Finger::RightPinky, Finger::Thumb,
};

enum class Hand { Left, Right, Both };

// The stable identifier, as records and lesson data name a finger ("left-pinky").
QString fingerId(Finger finger);
std::optional<Finger> fingerFromId(const QString& id);

QString fingerName(Finger finger);
Hand handOf(Finger finger);

// The pinky of the other hand holds Shift; the thumb's key (the space bar) needs none.
std::optional<Finger> shiftFingerFor(Finger finger);

}  // namespace keystrel::keyboard
