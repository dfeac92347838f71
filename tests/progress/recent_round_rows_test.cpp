/*
 * Checks how saved rounds of the two games become rows for the progress page. Each test fills a
 * save by hand, converts it and compares names, modes and figures. Level and stage names are
 * looked up in the game catalogues, so renaming one does not break the test.
 */
#include "progress/recent_round_rows.h"

#include <gtest/gtest.h>

#include "games/catch_levels.h"
#include "games/catch_save.h"
#include "games/challenge_settings.h"
#include "games/rocket_save.h"
#include "games/rocket_stages.h"
#include "progress/game_plays.h"

namespace keystrel::progress {
namespace {

using games::ChallengeType;
using games::Difficulty;

TEST(RecentRoundRowsTest, CatchTheLetterNamesEachRound) {
  games::CatchSave save;
  save.totalGames = 3;
  save.challengeSessions = 1;
  // Three kinds of entry: a level with a catalogue name, an id without one, and a Challenge. For
  // id 99 the name falls back to the kind of level, "Words".
  save.recent = {
      {"d1", 120, 97.5, 2, 8,
       games::CatchLevelEntry{1, games::CatchLevelKind::Letters, games::CatchMode::Practice, 10}},
      {"d2", 80, 90, 1, 4,
       games::CatchLevelEntry{99, games::CatchLevelKind::Words, games::CatchMode::Challenge, 5}},
      // An endless Challenge shows how long it lasted.
      {"d3", 300, 95, 3, 12,
       games::CatchChallengeEntry{ChallengeType::Words, Difficulty::Medium, 0, 75, 20, 10, 30}},
  };
  const QList<RecentRoundRow> rows = catchRoundRows(save);
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0], (RecentRoundRow{"d1", false, "1", games::catchLevelById(1)->name, "Relaxed",
                                     120, 97.5, 0, 2}));
  EXPECT_EQ(rows[1].name, QStringLiteral("Words"));
  EXPECT_EQ(rows[1].mode, QStringLiteral("With lives"));
  EXPECT_TRUE(rows[2].challenge);
  EXPECT_EQ(rows[2].mode, QStringLiteral("Words, Medium, 1:15"));
  const GamePlay play = catchLetterPlay(save);
  // Times played comes from the counters, 3 games plus 1 session, and not from the three recent
  // entries.
  EXPECT_EQ(timesPlayed(play), 4);
  EXPECT_EQ(play.recent.size(), 3);
}

TEST(RecentRoundRowsTest, RocketTypingShowsTheTenNewestFlights) {
  games::RocketSave save;
  // Twelve flights, index 0 the newest, so the last two must be left out. Index 1 gets a stage id
  // without a name and shows plain "Stage".
  for (int i = 0; i < 12; ++i)
    save.recent.append({QStringLiteral("d%1").arg(i), 10.0 * i, 90, i % 4, 3, 10, 8, 2, 1.5 * i,
                        games::RocketStageEntry{i == 1 ? 99 : 1}});
  save.recent[2].details =
      games::RocketChallengeEntry{ChallengeType::Letters, Difficulty::Easy, 60, 60, std::nullopt};
  const QList<RecentRoundRow> rows = rocketRoundRows(save);
  ASSERT_EQ(rows.size(), 10);
  EXPECT_EQ(rows[0].name, games::rocketStageById(1)->name);
  EXPECT_EQ(rows[0].place, QStringLiteral("1"));
  EXPECT_EQ(rows[1].name, QStringLiteral("Stage"));
  EXPECT_EQ(rows[2].name, QStringLiteral("Letters, Easy, ") + games::durationName(60));
  // Row 9 is the flight with i = 9: 1.5 * 9 = 13.5 km and 9 % 4 = 1 star.
  EXPECT_EQ(rows[9].distanceKm, 13.5);
  EXPECT_EQ(rows[9].stars, 1);
}

}  // namespace
}  // namespace keystrel::progress
