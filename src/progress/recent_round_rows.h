#pragma once

#include <QList>
#include <QString>

namespace keystrel::games {
struct CatchSave;
struct RocketSave;
}  // namespace keystrel::games

namespace keystrel::progress {

// One line of a game's recent rounds as its table shows it.
struct RecentRoundRow {
  QString date;  // ISO 8601, as the save keeps it
  bool challenge = false;
  QString place;  // a level round's level id, a stage flight's stage id; empty for a Challenge
  QString name;   // the level's or stage's name, or a Challenge's description
  QString mode;   // Catch the Letter: "Relaxed", "With lives" or the Challenge's description
  double score = 0;
  double accuracy = 0;
  double distanceKm = 0;  // Rocket Typing
  int stars = 0;
  bool operator==(const RecentRoundRow&) const = default;
};

// The ten newest rounds of each game, newest first.
QList<RecentRoundRow> catchRoundRows(const games::CatchSave& save);
QList<RecentRoundRow> rocketRoundRows(const games::RocketSave& save);

}  // namespace keystrel::progress
