/*
 * Checks what the play screen derives from stored records. A test first writes its saves or key
 * statistics into the shell services' store, then builds a PlayScreen on the same context and
 * reads its two cards and the weak keys section. Card 0 is Catch the Letter and card 1 is the
 * rocket game. Button clicks are judged by the place the navigation ends up at.
 */
#include "games/ui/play_screen.h"

#include <nlohmann/json.hpp>

#include <QApplication>

#include <gtest/gtest.h>

#include "games/catch_save.h"
#include "games/rocket_save.h"
#include "games/ui/play_game_card.h"
#include "records/json.h"
#include "records/storage_keys.h"
#include "shell/ui/controls/button.h"
#include "support/shell_services.h"

namespace keystrel::games::ui {
namespace {

class PlayScreenFixture : public ::testing::Test {
 protected:
  // The tests store before they construct the screen, so they do not rely on an open screen
  // noticing a changed record.
  void store(const CatchSave& save) {
    services.store.writeRecord(CatchSave::storageKey(), records::jsonText(save.toJson()));
  }
  void store(const RocketSave& save) {
    services.store.writeRecord(RocketSave::storageKey(), records::jsonText(save.toJson()));
  }

  testing::ShellServices services;
};

TEST_F(PlayScreenFixture, NeitherGamePlayedRecommendsCatchTheLetterToStart) {
  PlayScreen screen(services.context);
  EXPECT_EQ(screen.card(0)->badgeText(), QStringLiteral("Start here"));
  EXPECT_TRUE(screen.card(1)->badgeText().isEmpty());
  for (int game = 0; game < 2; ++game)
    EXPECT_TRUE(
        screen.card(game)->statusText().startsWith(QStringLiteral("Start your first game")));
  EXPECT_EQ(screen.card(0)->actionButton()->accessibleName(),
            QStringLiteral("Catch in Catch the Letter"));
  // Without key statistics the section does not exist at all: callers get null, not a hidden
  // widget.
  EXPECT_EQ(screen.weakKeysSection(), nullptr);

  screen.card(1)->actionButton()->click();
  EXPECT_EQ(services.navigation.place().screen, shell::ScreenId::RocketTyping);
}

TEST_F(PlayScreenFixture, ANewerFlightIsLastPlayedAndBestsShowTheirSeparators) {
  CatchSave caught;
  caught.totalGames = 1;
  caught.bestScore = 12345;
  // 97.46 has to be rounded to the single decimal on show, 97.5, so printing the raw number would
  // fail.
  caught.bestAccuracy = 97.46;
  caught.bestStreak = 8;
  CatchRecentEntry round;
  round.date = QStringLiteral("2026-05-01T10:00:00.000Z");
  caught.recent = {round};
  store(caught);
  RocketSave flown;
  flown.totalGames = 1;
  RocketRecentEntry flight;
  // One hour after the catch round. Both saves count one game, so the date is what tells them
  // apart.
  flight.date = QStringLiteral("2026-05-01T11:00:00.000Z");
  flown.recent = {flight};
  store(flown);

  PlayScreen screen(services.context);
  EXPECT_EQ(screen.card(1)->badgeText(), QStringLiteral("Last played"));
  EXPECT_TRUE(screen.card(0)->badgeText().isEmpty());
  EXPECT_EQ(screen.card(0)->bestText(0), QStringLiteral("Best score 12,345"));
  EXPECT_EQ(screen.card(0)->bestText(1), QStringLiteral("Accuracy 97.5%"));
  // The save leaves its level alone, hence level 1, and a single game takes the singular "game".
  EXPECT_EQ(screen.card(0)->statusText(), QStringLiteral("Level 1 of 14 unlocked, 1 game played"));
}

TEST_F(PlayScreenFixture, WeakKeysOnRecordOfferFocusedPractice) {
  // Ten tries of "k" with two misses: weak.
  services.store.writeRecord(records::StorageKeys::progress,
                             QStringLiteral(R"({"keyStats":{"k":{"attempts":10,"correct":8}}})"));
  PlayScreen screen(services.context);
  ASSERT_NE(screen.weakKeysSection(), nullptr);
  auto* practise = screen.weakKeysSection()->findChild<shell::ui::Button*>();
  ASSERT_NE(practise, nullptr);
  practise->click();
  EXPECT_EQ(services.navigation.place().screen, shell::ScreenId::WeakKeys);
}

}  // namespace
}  // namespace keystrel::games::ui
