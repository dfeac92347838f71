#pragma once

#include <functional>

#include <QString>

#include "keyboard/finger.h"

namespace keystrel::games {

// A finger as the games name it in a sentence: "left index finger", "right pinky finger",
// or just "thumb".
QString fingerPhrase(keyboard::Finger finger);

// What the streak badge says beside the number at a milestone; empty for none.
using MilestoneText = std::function<QString(int streak)>;
// "Three in a row" at 3, "Nice streak!" at 5, "On fire!" at 10.
QString defaultMilestoneText(int streak);

// The badge shows from two in a row.
inline constexpr int kStreakBadgeFrom = 2;
// "{n} in a row", as screen readers hear the badge.
QString streakPhrase(int streak);

}  // namespace keystrel::games
