#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "course/key_stats.h"
#include "keyboard/finger.h"
#include "keyboard/keyboard_layout.h"

namespace keystrel::progress {

// One key's figures, its right keystrokes clamped to its attempts.
struct KeyStatRow {
  QString key;  // the base character it is filed under
  std::optional<keyboard::Finger> finger;
  double attempts = 0;
  double correct = 0;
  double wrong = 0;
  double accuracy = 100;  // percent, not rounded

  bool operator==(const KeyStatRow&) const = default;
};

// Every key with an attempt: least accurate first, then the more attempted, then by key text.
QList<KeyStatRow> keyStatRows(const course::KeyStatsMap& stats,
                              const keyboard::KeyboardLayout& layout);

inline constexpr int kDifficultKeyLimit = 10;

// The rows with a wrong attempt: most wrong first, then least accurate, then by key text; at
// most ten.
QList<KeyStatRow> difficultKeys(const QList<KeyStatRow>& rows);

}  // namespace keystrel::progress
