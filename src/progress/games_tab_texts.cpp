/*
 * Words the figures of the two games and picks the recent rounds to list. Whether a game was
 * played is judged through timesPlayed, so a single Challenge session is enough to change the
 * button to "Play again". The functions keep no state: each result depends on the arguments and
 * the constants.
 */
#include "progress/games_tab_texts.h"

#include <algorithm>

#include <QStringList>

#include "core/number_format.h"
#include "progress/counted_noun.h"
#include "typing/formatters.h"

namespace keystrel::progress {

std::optional<QString> gamesPlayedSummary(const GamePlay& catchLetter,
                                          const GamePlay& rocketTyping) {
  const double caught = timesPlayed(catchLetter);
  const double flown = timesPlayed(rocketTyping);
  if (!(caught > 0) || !(flown > 0)) return std::nullopt;
  // All four texts go in with one call, so a percent sign inside one of them is not taken for a
  // place marker.
  return QStringLiteral("%1: %2. %3: %4")
      .arg(kCatchLetterName, core::formatGroupedNumber(caught), kRocketTypingName,
           core::formatGroupedNumber(flown));
}

QString playButtonText(const GamePlay& play) {
  return timesPlayed(play) > 0 ? QStringLiteral("Play again") : QStringLiteral("Play");
}

QString notPlayedText(const QString& gameName) {
  return QStringLiteral(
             "You have not played %1 yet. Your bests and recent rounds will appear here.")
      .arg(gameName);
}

QString catchRoundsHint(double caught, int unlockedLevel) {
  return QStringLiteral("%1 caught, level %2 reached")
      .arg(core::formatGroupedNumber(caught))
      .arg(unlockedLevel);
}

QString stagesCompletedText(const QList<int>& stageRatings, int stageCount) {
  // A rating of 0 marks no star and is not counted: ratings 3, 1 and 0 with 12 stages give "2/12".
  const auto rated = std::count_if(stageRatings.cbegin(), stageRatings.cend(),
                                   [](int rating) { return rating >= 1; });
  return QStringLiteral("%1/%2").arg(rated).arg(stageCount);
}

QString starsCollectedHint(double totalStars) {
  return countedNoun(totalStars, QStringLiteral("star"), QStringLiteral("stars")) +
         QStringLiteral(" collected");
}

QString challengeSessionsText(double sessions, const QString& unit) {
  // The plural is the unit with an "s" added, so `unit` must be a word that forms it that way,
  // such as "flight".
  return QStringLiteral("(%1)").arg(countedNoun(sessions, unit, unit + QLatin1Char('s')));
}

QString challengeSpeedText(double wpm) {
  if (!(wpm > 0)) return QStringLiteral("Letters only");
  return QStringLiteral("%1 wpm").arg(core::formatGroupedNumber(wpm));
}

QString challengeRoundDescription(const QString& typeName, const QString& difficultyName,
                                  const std::optional<QString>& durationName, double seconds) {
  // The name wins when there is one; `seconds` is then not used.
  const QString length = durationName ? *durationName : typing::formatClock(seconds);
  return QStringList{typeName, difficultyName, length}.join(QStringLiteral(", "));
}

QList<GameRound> recentRoundsShown(const GamePlay& play) {
  // Takes the front of the list, which holds the newest rounds, and no more than it has, since
  // first() must not be asked for more.
  return play.recent.first(std::min<qsizetype>(play.recent.size(), kRecentRoundRows));
}

}  // namespace keystrel::progress
