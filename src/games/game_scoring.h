#pragma once

#include <QtGlobal>

namespace keystrel::games {

// Points of both games.
namespace GameScoring {
inline constexpr int kCharacter = 10;     // every correct keystroke
inline constexpr int kWordComplete = 20;  // finishing a target of more than one character
}  // namespace GameScoring

// 10 from a streak of 10, 5 from 5, 2 from 3, else 0.
int streakBonusPoints(int streak);
// The extra points for finishing a target, the streak counting the target itself.
int targetBonus(int streak, qsizetype length);

// good ÷ (good + wrong + missed) as a percentage, not rounded; 100 when all are 0.
double gameAccuracy(int good, int wrong, int missed = 0);
// 0 to 3 stars from that accuracy, on the thresholds of the lessons.
int gameStars(int good, int wrong, int missed = 0);

}  // namespace keystrel::games
