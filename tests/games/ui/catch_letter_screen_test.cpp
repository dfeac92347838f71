/*
 * Drives a whole CatchLetterScreen in a shown, active window through button clicks and key
 * presses, then checks the visible panel, the engine's phase and what reached the stored records.
 * A save that a test needs is written before `open()`, so that the screen finds it when it is
 * built. The game's delays run on `services.timers`, so a test moves a round forward by advancing
 * them by the `CatchTimings` values. Results are read back from the same records the screen was
 * given.
 */
#include "games/ui/catch_letter_screen.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "course/learning_record_value.h"
#include "games/catch_save_value.h"
#include "games/ui/catch_game_view.h"
#include "games/ui/catch_hud.h"
#include "games/ui/catch_level_intro.h"
#include "games/ui/catch_play_area.h"
#include "games/ui/catch_result_view.h"
#include "games/ui/challenge_settings_panel.h"
#include "games/ui/game_panel.h"
#include "games/ui/hud_timer.h"
#include "games/ui/pause_overlay.h"
#include "games/ui/sound_toggle.h"
#include "shell/navigation.h"
#include "shell/ui/controls/button.h"
#include "support/shell_services.h"

namespace keystrel::games::ui {
namespace {

using Panel = CatchGameView::Panel;

class CatchScreenTest : public ::testing::Test {
 protected:
  // Separate from the fixture's construction so that a test can store a save first. It returns
  // void because gtest's fatal assertions need that.
  void open() {
    auto* column = new QVBoxLayout(&window);
    screen = new CatchLetterScreen(services.context);
    column->addWidget(screen);
    window.resize(1280, 1000);
    window.show();
    QApplication::setActiveWindow(&window);
    // Keys are sent to the window, and Qt passes them to the focus widget, which takes an active
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    game = screen->game();
    ASSERT_TRUE(game);
  }
  // `click()` on a disabled button does nothing and on a hidden one still works, so both are
  // checked first: a test can press just what a player could.
  void click(QAbstractButton* button) {
    ASSERT_TRUE(button && button->isVisible() && button->isEnabled());
    button->click();
  }
  void press(Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }
  // `toLatin1` gives 0 for a character outside Latin-1, so this suits plain target texts.
  void type(const QString& text) {
    for (const QChar c : text)
      QTest::keyClick(window.windowHandle(), c.toLatin1());
  }
  // Waits for the next target and types it.
  void catchNext() {
    // The wait comes first because the next target appears only after this delay; typing straight
    // after a catch would find none.
    services.timers.advance(CatchTimings::kAfterCatchMs);
    ASSERT_TRUE(game->engine().state().target);
    type(game->engine().state().target->text);
  }
  // Reads through a new CatchSaveValue, so tests see what reached the records and not what the
  // screen holds in memory.
  CatchSave stored() { return *CatchSaveValue(services.records, services.wallClock).save(); }
  void storeSave(const std::function<void(CatchSaveValue&)>& change) {
    CatchSaveValue save(services.records, services.wallClock);
    change(save);
  }

  // Declared before `window` so that it outlives it: the layout makes the screen a child of the
  // window, which deletes it. `screen` and `game` own nothing.
  testing::ShellServices services;
  QWidget window;
  CatchLetterScreen* screen = nullptr;
  CatchGameView* game = nullptr;
};

TEST_F(CatchScreenTest, TheFirstVisitMeetsTheRabbitOnceThenOpensLevelOne) {
  open();
  EXPECT_EQ(game->panel(), Panel::Intro);
  click(game->introPanel()->findChild<shell::ui::Button*>());
  EXPECT_EQ(game->panel(), Panel::LevelIntro);
  EXPECT_EQ(game->selectedLevel(), 1);
  // The flag is stored as soon as the intro is left, before any round is played.
  EXPECT_TRUE(stored().introSeen);
  // Escape does nothing in the level intro.
  press(Qt::Key_Escape);
  EXPECT_EQ(game->panel(), Panel::LevelIntro);
}

TEST_F(CatchScreenTest, ALevelPlayedThroughIsStoredWithItsKeystrokes) {
  // Without this the screen would open on the intro panel, as the first test shows.
  storeSave([](CatchSaveValue& save) { save.markIntroSeen(); });
  open();
  ASSERT_EQ(game->panel(), Panel::LevelIntro);
  click(game->levelIntro()->letsGoButton());
  EXPECT_EQ(game->panel(), Panel::Round);
  EXPECT_EQ(game->shownPanel(), nullptr);
  // `catchNext` waits `kAfterCatchMs` itself, so that much is taken off here; together the two
  // waits reach the first target at exactly `kFirstTargetMs`.
  services.timers.advance(CatchTimings::kFirstTargetMs - CatchTimings::kAfterCatchMs);
  const int roundLength = catchLevelById(1)->roundLength;
  for (int i = 0; i < roundLength; ++i)
    catchNext();
  EXPECT_TRUE(game->playArea()->lastAnnouncement() == QStringLiteral("Caught."));
  // The round is not looked at until the delay after the last catch has run out too.
  services.timers.advance(CatchTimings::kAfterCatchMs);

  EXPECT_EQ(game->engine().state().phase, RoundPhase::Complete);
  EXPECT_EQ(game->shownPanel(), game->resultPanel());
  EXPECT_EQ(game->resultPanel()->title(), QStringLiteral("Brilliant catching!"));
  EXPECT_TRUE(game->resultView()->tileTexts().contains(QStringLiteral("Caught 8/8")));
  EXPECT_TRUE(game->resultView()->nextButton()->isEnabled());
  const CatchSave save = stored();
  EXPECT_EQ(save.totalGames, 1);
  EXPECT_EQ(save.unlockedLevel, 2);
  EXPECT_EQ(save.starsFor(1), 3);
  ASSERT_EQ(save.recent.size(), 1);
  course::LearningRecordValue learning(services.records, services.wallClock);
  // One keystroke per target, as level 1 drops single letters: 8 targets make 8 keystrokes.
  EXPECT_EQ(learning.totalKeystrokes(), roundLength);

  click(game->resultView()->nextButton());
  EXPECT_EQ(game->panel(), Panel::LevelIntro);
  EXPECT_EQ(game->selectedLevel(), 2);
}

TEST_F(CatchScreenTest, EscapePausesAndResumesARoundAndLeavingRecordsNothing) {
  storeSave([](CatchSaveValue& save) { save.markIntroSeen(); });
  open();
  click(game->levelIntro()->letsGoButton());
  services.timers.advance(CatchTimings::kFirstTargetMs);
  // One catch is made first, so the round that is left behind has progress that could have been
  // recorded.
  type(game->engine().state().target->text);
  press(Qt::Key_Escape);
  EXPECT_EQ(game->engine().state().phase, RoundPhase::Paused);
  EXPECT_EQ(game->shownPanel(), static_cast<GamePanel*>(game->pausePanel()));
  press(Qt::Key_Escape);
  EXPECT_EQ(game->engine().state().phase, RoundPhase::Playing);
  EXPECT_EQ(game->shownPanel(), nullptr);

  // Leaves in mid-round through the head-up display, with no result panel in between.
  click(game->hud()->playButton());
  EXPECT_EQ(services.navigation.place().screen, shell::ScreenId::Play);
  EXPECT_EQ(stored().totalGames, 0);
  EXPECT_TRUE(stored().recent.isEmpty());
}

TEST_F(CatchScreenTest, AChallengeFinishedFromThePauseIsStoredAsASession) {
  storeSave([](CatchSaveValue& save) { save.markIntroSeen(); });
  open();
  click(game->levelIntro()->challengeButton());
  EXPECT_EQ(game->shownPanel(), static_cast<GamePanel*>(game->challengePanel()));
  click(game->challengePanel()->startButton());
  EXPECT_EQ(game->panel(), Panel::Round);
  EXPECT_TRUE(game->hud()->timer()->isVisible());
  services.timers.advance(CatchTimings::kFirstTargetMs);
  type(game->engine().state().target->text);
  press(Qt::Key_Escape);
  // Ending early still gives a result and a stored session after a single catch. It counts in
  // `challengeSessions` and leaves `totalGames`, the count for level rounds, at 0.
  click(game->pausePanel()->finishButton());
  EXPECT_EQ(game->shownPanel(), game->resultPanel());
  EXPECT_EQ(game->resultPanel()->title(), QStringLiteral("Challenge complete!"));
  const CatchSave save = stored();
  EXPECT_EQ(save.challengeSessions, 1);
  EXPECT_EQ(save.totalGames, 0);
  ASSERT_EQ(save.recent.size(), 1);
  EXPECT_TRUE(std::holds_alternative<CatchChallengeEntry>(save.recent.first().details));
}

TEST_F(CatchScreenTest, AHiddenWindowPausesTheRound) {
  storeSave([](CatchSaveValue& save) { save.markIntroSeen(); });
  open();
  click(game->levelIntro()->letsGoButton());
  // No timer has advanced yet, so the pause has to work even before the first target is due.
  window.hide();
  EXPECT_EQ(game->engine().state().phase, RoundPhase::Paused);
}

TEST_F(CatchScreenTest, EveryLevelOpensWithAStoredUnlockOfNinetyNine) {
  // Written as raw JSON, past CatchSaveValue, to put an out-of-range unlock in the store. The
  // selection must land on level 14, not 99.
  services.store.writeRecord(CatchSave::storageKey(),
                             QStringLiteral("{\"introSeen\":true,\"unlockedLevel\":99}"));
  open();
  EXPECT_EQ(game->selectedLevel(), 14);
  for (const CatchLevel& level : catchLevels())
    EXPECT_TRUE(game->levelIntro()->levelButton(level.id)->isEnabled()) << level.id;
  // With no weak keys, level 14 falls back to short words and says so.
  EXPECT_TRUE(game->levelIntro()->noteText().startsWith(QStringLiteral("No weak keys on record")));
}

// Turning the sound on answers with the button sound a moment later, once the switch has
// reached the player.
TEST_F(CatchScreenTest, TurningTheSoundOnPlaysTheButtonSound150MsLater) {
  storeSave([](CatchSaveValue& save) { save.markIntroSeen(); });
  open();
  SoundToggle* toggle = nullptr;
  // The window can hold more than one toggle, so the one on the panel now showing is picked.
  for (auto* each : window.findChildren<SoundToggle*>()) {
    if (each->isVisibleTo(&window)) toggle = each;
  }
  ASSERT_TRUE(toggle);
  if (toggle->isSoundOn()) click(toggle);
  ASSERT_FALSE(toggle->isSoundOn());
  // Lets sounds still pending from the earlier clicks play out before the list is cleared;
  // otherwise they would be counted below.
  services.timers.advance(1000);
  services.audio.played.clear();
  click(toggle);
  EXPECT_TRUE(toggle->isSoundOn());
  // 149 ms and then 1 ms more pin the delay to exactly 150 ms.
  services.timers.advance(149);
  EXPECT_TRUE(services.audio.played.empty());
  services.timers.advance(1);
  ASSERT_EQ(services.audio.played.size(), 1U);
  EXPECT_EQ(services.clipDecoder.bytesOf(services.audio.played[0].clip), "game/button.wav");
}

}  // namespace
}  // namespace keystrel::games::ui
