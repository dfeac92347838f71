/*
 * Turns the recent rounds in each game's save into table rows. Both games follow the same path:
 * take the leading entries, copy the shared figures, then fill the texts according to whether the
 * entry's details hold a Challenge or an ordinary round. The saves are expected to list the newest
 * round first, since nothing is sorted here. The two games put a Challenge's description in
 * different fields.
 */
#include "progress/recent_round_rows.h"

#include <algorithm>
#include <variant>

#include "games/catch_levels.h"
#include "games/catch_save.h"
#include "games/challenge_settings.h"
#include "games/difficulty_ladder.h"
#include "games/rocket_save.h"
#include "games/rocket_stages.h"
#include "progress/games_tab_texts.h"

namespace keystrel::progress {
namespace {

template <typename Entry>
QString challengeDescription(const Entry& entry) {
  // A duration of zero or less means the round has no set length, so none is passed on; the
  // entry's seconds are handed over either way.
  const std::optional<QString> duration =
      entry.durationSeconds > 0 ? std::optional<QString>(games::durationName(entry.durationSeconds))
                                : std::nullopt;
  return challengeRoundDescription(games::challengeTypeName(entry.type),
                                   games::difficultyLevel(entry.difficulty).name, duration,
                                   entry.seconds);
}

template <typename Entry>
QList<Entry> newest(const QList<Entry>& recent) {
  // first() must not be asked for more entries than the list has, hence the smaller of the two: 4
  // saved rounds give 4 rows, 30 give the row limit.
  return recent.first(std::min<qsizetype>(recent.size(), kRecentRoundRows));
}

}  // namespace

QList<RecentRoundRow> catchRoundRows(const games::CatchSave& save) {
  QList<RecentRoundRow> rows;
  for (const games::CatchRecentEntry& entry : newest(save.recent)) {
    // The values go in by position, so they must follow the field order of RecentRoundRow. The 0
    // is distanceKm, which this game does not use.
    RecentRoundRow row{entry.date, false, {}, {}, {}, entry.score, entry.accuracy, 0, entry.stars};
    if (const auto* challenge = std::get_if<games::CatchChallengeEntry>(&entry.details)) {
      row.challenge = true;
      // The description goes into mode here, and place and name stay empty.
      row.mode = challengeDescription(*challenge);
    } else {
      // std::get throws if the variant holds another type, so this relies on the Challenge case
      // having been ruled out above.
      const auto& level = std::get<games::CatchLevelEntry>(entry.details);
      row.place = QString::number(level.levelId);
      // A saved level id may not be found among the levels. The row then takes a general name from
      // the kind stored with the round, and still shows the id.
      const games::CatchLevel* known = games::catchLevelById(level.levelId);
      row.name = known ? known->name
                       : (level.kind == games::CatchLevelKind::Words ? QStringLiteral("Words")
                                                                     : QStringLiteral("Letters"));
      row.mode = level.mode == games::CatchMode::Practice ? QStringLiteral("Relaxed")
                                                          : QStringLiteral("With lives");
    }
    rows.append(row);
  }
  return rows;
}

QList<RecentRoundRow> rocketRoundRows(const games::RocketSave& save) {
  QList<RecentRoundRow> rows;
  for (const games::RocketRecentEntry& entry : newest(save.recent)) {
    RecentRoundRow row{entry.date,       false,       {}, {}, {}, entry.score, entry.accuracy,
                       entry.distanceKm, entry.rating};
    // Unlike Catch the Letter, a Challenge is described in name, and mode stays empty for every
    // row of this game.
    if (const auto* challenge = std::get_if<games::RocketChallengeEntry>(&entry.details)) {
      row.challenge = true;
      row.name = challengeDescription(*challenge);
    } else {
      const int stage = std::get<games::RocketStageEntry>(entry.details).stageId;
      row.place = QString::number(stage);
      const games::RocketStage* known = games::rocketStageById(stage);
      // An unknown stage id still gets a row, under the plain name "Stage" with its number in
      // place.
      row.name = known ? known->name : QStringLiteral("Stage");
    }
    rows.append(row);
  }
  return rows;
}

}  // namespace keystrel::progress
