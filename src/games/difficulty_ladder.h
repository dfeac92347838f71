#pragma once

#include <optional>

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "games/game_words.h"

namespace keystrel::games {

// In ladder order: stepping moves one row up or down.
enum class Difficulty { Beginner, Easy, Medium, Hard, Expert };

// One step of the difficulty ladder.
struct DifficultyLevel {
  Difficulty difficulty = Difficulty::Easy;
  QLatin1StringView id;
  QString name;
  QString description;
  QStringList keys;  // key positions of single-letter targets
  WordLengthRange wordLengths;
  int letterFallMs = 0;
  int wordFallBaseMs = 0;
  int wordFallPerCharacterMs = 0;
  double letterShare = 0;  // the chance that a "Mixed" Challenge target is a single letter
};

const QList<DifficultyLevel>& difficultyLadder();
const DifficultyLevel& difficultyLevel(Difficulty difficulty);
// The row with that id; the easy row for an unknown id.
const DifficultyLevel& difficultyById(QStringView id);
// None for an unknown id, for readers that must tell one apart.
std::optional<Difficulty> difficultyWithId(QStringView id);
QLatin1StringView difficultyId(Difficulty difficulty);

// How long a target of that length falls in a Catch the Letter Challenge.
int challengeFallMs(Difficulty difficulty, qsizetype length);

// One row up from 95 % on, one row down below 80 %, staying put at either end.
Difficulty stepDifficulty(Difficulty current, double accuracy);

}  // namespace keystrel::games
