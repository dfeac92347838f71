#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "progress/game_round.h"

namespace keystrel::progress {

inline const QString kCatchLetterName = QStringLiteral("Catch the Letter");
inline const QString kRocketTypingName = QStringLiteral("Rocket Typing");

// "Catch the Letter: 12. Rocket Typing: 3" when both games have been played; none otherwise,
// and the chart is left out with it.
std::optional<QString> gamesPlayedSummary(const GamePlay& catchLetter,
                                          const GamePlay& rocketTyping);

// "Play again" once played, "Play" before.
QString playButtonText(const GamePlay& play);

QString notPlayedText(const QString& gameName);

// "12 caught, level 4 reached" under Catch the Letter's rounds played.
QString catchRoundsHint(double caught, int unlockedLevel);

// "5/12": the stages rated at least one star, out of all of them.
QString stagesCompletedText(const QList<int>& stageRatings, int stageCount);

// "14 stars collected" under Rocket Typing's games played.
QString starsCollectedHint(double totalStars);

// "(3 sessions)" or "(1 flight)" after "Challenge bests"; `unit` is the singular word.
QString challengeSessionsText(double sessions, const QString& unit);

// "42 wpm", or "Letters only" when no words were timed.
QString challengeSpeedText(double wpm);

// "Letters, Easy, 2 minutes": the length is the duration's name, or for an endless round the
// time it lasted (`durationName` none).
QString challengeRoundDescription(const QString& typeName, const QString& difficultyName,
                                  const std::optional<QString>& durationName, double seconds);

inline constexpr int kRecentRoundRows = 10;

// The rounds the table shows: the ten newest.
QList<GameRound> recentRoundsShown(const GamePlay& play);

}  // namespace keystrel::progress
