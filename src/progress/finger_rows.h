#pragma once

#include <optional>

#include <QList>

#include "course/key_stats.h"
#include "keyboard/finger.h"
#include "keyboard/keyboard_layout.h"

namespace keystrel::progress {

// The keystrokes of every key one finger types on the current layout.
struct FingerRow {
  keyboard::Finger finger = keyboard::Finger::Thumb;
  double attempts = 0;
  double wrong = 0;
  double accuracy = 100;  // percent, not rounded

  bool operator==(const FingerRow&) const = default;
};

// One row per finger with an attempt, in finger order (left pinky to right pinky, then the
// thumb); keys without a finger on the layout are left out.
QList<FingerRow> fingerRows(const course::KeyStatsMap& stats,
                            const keyboard::KeyboardLayout& layout);

struct HandRow {
  keyboard::Hand hand = keyboard::Hand::Left;
  double attempts = 0;
  double wrong = 0;
  double accuracy = 100;  // percent, not rounded

  bool operator==(const HandRow&) const = default;
};

// The left hand, then the right, over their fingers' rows; the thumb belongs to neither, and
// a hand without attempts is left out.
QList<HandRow> handRows(const QList<FingerRow>& fingers);

inline constexpr double kWeakestFingerMinimumAttempts = 8;

// The least accurate finger with at least eight attempts and a wrong one; of equals, the one
// with more attempts, then the first in finger order.
std::optional<FingerRow> weakestFinger(const QList<FingerRow>& fingers);

}  // namespace keystrel::progress
