/*
 * Keeps the five difficulty levels in one table and answers lookups, fall times and stepping from
 * it. The enum values double as row numbers, so lookups by difficulty are plain indexing, and
 * stepping is adding or subtracting one.
 */
#include "games/difficulty_ladder.h"

#include <algorithm>

#include "games/row_key_sets.h"

namespace keystrel::games {
namespace {

constexpr double kStepUpAccuracy = 95;
constexpr double kStepDownAccuracy = 80;

}  // namespace

const QList<DifficultyLevel>& difficultyLadder() {
  using namespace RowKeySets;
  // Built on the first call and shared afterwards, so callers may hold references to its rows. The
  // rows must stand in the order of the enumerators, because difficultyLevel goes by position and
  // does not look at the difficulty field.
  static const QList<DifficultyLevel> ladder{
      {Difficulty::Beginner,
       QLatin1StringView("beginner"),
       "Beginner",
       "Learn the basics",
       QStringList{"d", "f", "j", "k"},
       {3, 3},
       5200,
       4200,
       1200,
       0.7},
      {Difficulty::Easy,
       QLatin1StringView("easy"),
       "Easy",
       "A little faster",
       home(),
       {3, 4},
       4200,
       3600,
       1100,
       0.65},
      {Difficulty::Medium,
       QLatin1StringView("medium"),
       "Medium",
       "Keep improving",
       home() + top(),
       {4, 6},
       3600,
       3100,
       950,
       0.6},
      {Difficulty::Hard,
       QLatin1StringView("hard"),
       "Hard",
       "Faster, more varied",
       letters() + numbers(),
       {5, 8},
       3000,
       2700,
       800,
       0.55},
      {Difficulty::Expert,
       QLatin1StringView("expert"),
       "Expert",
       "The whole keyboard",
       letters() + numbers() + QStringList{";", ",", ".", "/"},
       {6, 8},
       2500,
       2300,
       700,
       0.5},
  };
  return ladder;
}

const DifficultyLevel& difficultyLevel(Difficulty difficulty) {
  return difficultyLadder().at(static_cast<qsizetype>(difficulty));
}

std::optional<Difficulty> difficultyWithId(QStringView id) {
  for (const DifficultyLevel& level : difficultyLadder()) {
    // The comparison is case-sensitive: "easy" finds its row, "Easy" does not.
    if (level.id == id) return level.difficulty;
  }
  return std::nullopt;
}

const DifficultyLevel& difficultyById(QStringView id) {
  return difficultyLevel(difficultyWithId(id).value_or(Difficulty::Easy));
}

QLatin1StringView difficultyId(Difficulty difficulty) {
  return difficultyLevel(difficulty).id;
}

int challengeFallMs(Difficulty difficulty, qsizetype length) {
  const DifficultyLevel& level = difficultyLevel(difficulty);
  // Lengths of 0 and 1 both take the letter time. Longer targets gain time per character: five at
  // Medium fall for 3100 + 950 * 5 = 7850 ms.
  if (length <= 1) return level.letterFallMs;
  return level.wordFallBaseMs + level.wordFallPerCharacterMs * static_cast<int>(length);
}

Difficulty stepDifficulty(Difficulty current, double accuracy) {
  const int step = static_cast<int>(current);
  // Exactly 95 steps up, while exactly 80 stays put. Clamping to the first and last enumerator
  // keeps the result a valid row number for difficultyLevel.
  if (accuracy >= kStepUpAccuracy)
    return static_cast<Difficulty>(std::min(step + 1, static_cast<int>(Difficulty::Expert)));
  if (accuracy < kStepDownAccuracy)
    return static_cast<Difficulty>(std::max(step - 1, static_cast<int>(Difficulty::Beginner)));
  return current;
}

}  // namespace keystrel::games
