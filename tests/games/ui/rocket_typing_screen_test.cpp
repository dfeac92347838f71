/*
 * Plays the whole rocket game through its widgets, from launch panel to countdown, flight, pause
 * and result. Mouse clicks and key presses go in. The tests read back the panel on show, the
 * engine state, the head-up display and the records. Time moves only when a test advances the fake
 * timers or frame clock, so a flight must be waited through its 2700 ms countdown before keys
 * count.
 */
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "course/learning_record_value.h"
#include "games/rocket_save_value.h"
#include "games/ui/game_panel.h"
#include "games/ui/hud_parts.h"
#include "games/ui/hud_timer.h"
#include "games/ui/result_tile.h"
#include "games/ui/rocket_game.h"
#include "games/ui/rocket_hud.h"
#include "games/ui/rocket_play_area.h"
#include "games/ui/sound_toggle.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/line_icon.h"
#include "support/shell_services.h"

namespace keystrel::games::ui {
namespace {

using Screen = RocketGame::PanelScreen;

class RocketGameTest : public ::testing::Test {
 protected:
  // The game is a child of the window, which deletes it. The window is made active because the key
  // helpers send to the focus widget and use the window itself only when nothing has focus.
  RocketGameTest() {
    auto* layout = new QVBoxLayout(&window);
    game = new RocketGame(services.context, &window);
    layout->addWidget(game);
    window.resize(1280, 900);
    window.show();
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowExposed(&window);
  }

  // The button on show with that text, or its accessible name.
  shell::ui::Button* button(const QString& text) const {
    // Matches the text or the accessible name exactly, so icon-only buttons can be found too.
    // Hidden buttons are skipped, and null means that none is on show, which tests use to check
    // that a choice is not offered.
    for (auto* each : game->findChildren<shell::ui::Button*>()) {
      if ((each->text() == text || each->accessibleName() == text) && each->isVisibleTo(&window))
        return each;
    }
    return nullptr;
  }

  void click(const QString& text) {
    shell::ui::Button* found = button(text);
    // A failed assertion leaves only this helper. The calling test carries on, so its later
    // expectations may fail as well.
    ASSERT_TRUE(found) << text.toStdString();
    QTest::mouseClick(found, Qt::LeftButton);
    // Deferred deletions are not delivered by themselves here. Flushing them after the click means
    // that a panel on its way out is no longer found by the next lookup.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void press(Qt::Key key, const QString& text = {}) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QTest::keyClick(target, key, Qt::NoModifier);
    (void)text;
  }

  void type(const QString& text) {
    for (const QChar c : text) {
      // The focus is looked up again for each character, since a key can change what is on show
      // and with it the focus.
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
      QTest::keyClicks(target, QString(c));
    }
  }

  // Runs the fake timers forward without real waiting. Frame animations have their own clock,
  // services.frames.
  void wait(qint64 ms) { services.timers.advance(ms); }

  // Types each target as it comes until the flight is over.
  void flyPerfectly() {
    // The guard ends the loop after 100 passes, so a flight that gets stuck fails the caller's
    // checks instead of hanging. A pass either types what is left of the target from the cursor
    // on, or waits 100 ms for the next target or the end.
    for (int guard = 0; guard < 100 && game->engine().state().phase != FlightPhase::Complete;
         ++guard) {
      const RocketState& state = game->engine().state();
      if (state.phase == FlightPhase::Playing && state.target)
        type(state.target->text.mid(state.cursor));
      else
        wait(100);
    }
  }

  // Each result tile on show as "label: value".
  QStringList tileTexts() const {
    // Needs an open panel: during a flight panel() is null.
    QStringList texts;
    for (auto* tile : game->panel()->findChildren<ResultTileCard*>())
      texts << tile->tile().label + ": " + tile->tile().value;
    return texts;
  }

  // Joins all labels of the open panel, so tests can search for a sentence without knowing which
  // label holds it. Like tileTexts, it needs a panel.
  QString panelText() const {
    QStringList texts;
    for (auto* label : game->panel()->findChildren<QLabel*>())
      texts << label->text();
    return texts.join(QLatin1Char('\n'));
  }

  // Declared before the window so that it is destroyed after it: the game inside the window works
  // on these services until it is deleted.
  testing::ShellServices services;
  QWidget window;
  RocketGame* game = nullptr;
};

TEST_F(RocketGameTest, TheLaunchPanelOffersTheUnlockedStagesAndTheMode) {
  EXPECT_EQ(game->panelScreen(), Screen::Launch);
  EXPECT_EQ(game->selectedStage(), 1);
  ASSERT_TRUE(button("Stage 1, Launch Pad"));
  EXPECT_TRUE(button("Stage 1, Launch Pad")->isEnabled());
  ASSERT_TRUE(button("Stage 2, First Flight, locked"));
  EXPECT_FALSE(button("Stage 2, First Flight, locked")->isEnabled());
  EXPECT_TRUE(panelText().contains("10 targets to Above the Clouds."));
  EXPECT_TRUE(panelText().contains("Relaxed: no lives. Every flight reaches its destination."));
  // There is nothing to pause before a flight, and accuracy starts at 100% rather than 0% while no
  // key has been typed.
  EXPECT_FALSE(game->hud()->pauseButton()->isEnabled());
  EXPECT_EQ(game->hud()->figureText("Accuracy"), "100%");
}

TEST_F(RocketGameTest, AStageFlownToItsEndIsStoredWithItsKeystrokes) {
  click("Launch");
  EXPECT_EQ(game->panelScreen(), Screen::Flight);
  EXPECT_FALSE(game->panel());
  EXPECT_EQ(game->playArea()->inputs().countdown, "3");
  // Keys and Escape during the countdown do nothing.
  type("fjdk");
  press(Qt::Key_Escape);
  EXPECT_EQ(game->engine().state().phase, FlightPhase::Countdown);
  EXPECT_EQ(game->engine().state().stats.wrong + game->engine().state().stats.characters, 0);
  // 2100 ms bring up the last word of the countdown and 600 ms more start the flight. Other tests
  // wait the sum, 2700 ms, in one go.
  wait(2100);
  EXPECT_EQ(game->playArea()->inputs().countdown, "Launch!");
  wait(600);
  EXPECT_FALSE(game->hud()->rail()->filled());  // a stage has no clock
  ASSERT_EQ(game->engine().state().phase, FlightPhase::Playing);
  EXPECT_TRUE(game->playArea()->readerLine().startsWith("Press "));

  flyPerfectly();
  ASSERT_TRUE(game->panel());
  EXPECT_TRUE(panelText().contains("Mission complete!"));
  EXPECT_TRUE(panelText().contains("You reached Above the Clouds."));
  // Ten targets typed without a miss give the streak of 10. The stored attempts further down also
  // come to 10, one keystroke for each target.
  EXPECT_EQ(tileTexts(), QStringList({"Score: 229", "Accuracy: 100%", "Best streak: 10",
                                      "Targets: 10", "Stars: 19", "Distance: 2 km"}));
  EXPECT_TRUE(button("Next stage")->isEnabled());

  // A new value object on the same records shows what was really stored, not what the game still
  // holds in memory.
  RocketSaveValue save(services.records, services.wallClock);
  EXPECT_EQ(save.save()->totalGames, 1);
  EXPECT_EQ(save.save()->ratingFor(1), 3);
  EXPECT_EQ(save.save()->unlockedStage, 2);
  ASSERT_EQ(save.save()->recent.size(), 1);
  course::LearningRecordValue learning(services.records, services.wallClock);
  double attempts = 0;
  // Summed over the keys, so the test does not depend on which letters the flight happened to ask
  // for.
  for (const auto& [key, stats] : learning.record()->keyStats)
    attempts += stats.attempts;
  EXPECT_EQ(attempts, 10);

  // Goes straight into the countdown of stage 2 without passing the launch panel.
  click("Next stage");
  EXPECT_EQ(game->selectedStage(), 2);
  EXPECT_EQ(game->engine().state().phase, FlightPhase::Countdown);
}

TEST_F(RocketGameTest, EscapePausesAndResumesAndAHiddenWindowPauses) {
  click("Launch");
  wait(2700);
  ASSERT_EQ(game->engine().state().phase, FlightPhase::Playing);
  press(Qt::Key_Escape);
  EXPECT_EQ(game->engine().state().phase, FlightPhase::Paused);
  ASSERT_TRUE(game->panel());
  EXPECT_TRUE(panelText().contains("The rocket is holding where it is."));
  EXPECT_TRUE(button("Restart stage"));
  // A stage can only be resumed or restarted here. Finishing early belongs to a Challenge, whose
  // pause panel has this button.
  EXPECT_FALSE(button("Finish and see result"));
  EXPECT_FALSE(game->playArea()->inputs().running);
  press(Qt::Key_Escape);
  EXPECT_EQ(game->engine().state().phase, FlightPhase::Playing);
  // Unlike click, press does not flush deferred deletions, so the closed panel would still be
  // there without this.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(game->panel());

  // Hiding the window is enough to pause: no key or button is involved.
  window.hide();
  EXPECT_EQ(game->engine().state().phase, FlightPhase::Paused);
}

TEST_F(RocketGameTest, ALostFlightWithLivesTurnsBack) {
  QAbstractButton* lives = nullptr;
  // Searches a wider class than the button helper, which finds only shell::ui::Button.
  for (auto* each : game->panel()->findChildren<QAbstractButton*>())
    if (each->text() == "With lives") lives = each;
  ASSERT_TRUE(lives);
  QTest::mouseClick(lives, Qt::LeftButton);
  EXPECT_TRUE(panelText().contains("With lives: three lives"));
  click("Launch");
  wait(2700);
  EXPECT_EQ(game->hud()->lives()->accessibleName(), "3 of 3 lives left");
  EXPECT_TRUE(game->hud()->lives()->isVisibleTo(game));
  for (int i = 0; i < 3; ++i) {
    const RocketState& state = game->engine().state();
    ASSERT_TRUE(state.target);
    // Types one key that is certain to be wrong: "q", or "w" when the target is itself "q". Three
    // rounds with one miss each use up the three lives.
    type(state.target->text == "q" ? "w" : "q");
    // The state is read afresh after the miss. Typing the rest completes the target, and the wait
    // below brings the next one. In the third round the last life is already gone, yet the engine
    // still has to hold a target here.
    type(game->engine().state().target->text.mid(game->engine().state().cursor));
    wait(600);
  }
  // The flight does not end on the last miss itself, so the closing moments need this extra time
  // before the phase is Complete.
  wait(800);
  ASSERT_EQ(game->engine().state().phase, FlightPhase::Complete);
  EXPECT_TRUE(panelText().contains("Out of lives!"));
  EXPECT_FALSE(button("Next stage")->isEnabled());
  click("Choose stage");
  EXPECT_EQ(game->panelScreen(), Screen::Launch);
  RocketSaveValue save(services.records, services.wallClock);
  // The chosen mode is stored, but a lost flight earns no rating and unlocks no stage.
  EXPECT_EQ(save.save()->mode, RocketMode::Lives);
  EXPECT_EQ(save.save()->ratingFor(1), 0);
  EXPECT_EQ(save.save()->unlockedStage, 1);
}

TEST_F(RocketGameTest, AChallengeFinishedFromThePausePanelShowsItsResult) {
  click("Start Challenge");
  EXPECT_EQ(game->panelScreen(), Screen::Challenge);
  click("Back to stages");
  EXPECT_EQ(game->panelScreen(), Screen::Launch);
  // Two buttons share this text: the first click opens the Challenge panel, the second, on that
  // panel, starts the flight.
  click("Start Challenge");
  click("Start Challenge");
  wait(2700);
  ASSERT_EQ(game->engine().state().phase, FlightPhase::Playing);
  EXPECT_TRUE(game->hud()->sessionText().startsWith("Challenge"));
  EXPECT_EQ(shell::ui::lineIconLabelName(game->hud()->sessionIcon()), "zap");
  EXPECT_EQ(game->hud()->figureName("Targets"), "Targets 0");
  // A Challenge has no destination, so no journey is handed to the play area.
  EXPECT_FALSE(game->playArea()->inputs().journey);
  // A timed Challenge fills the rail along the bottom of the head-up display as it runs.
  wait(500);
  // filled() is empty for a flight without a clock, as in a stage, so it is asserted before it is
  // read.
  ASSERT_TRUE(game->hud()->rail()->filled());
  EXPECT_GT(*game->hud()->rail()->filled(), 0);
  // One complete target, which the result must show as "Targets: 1".
  type(game->engine().state().target->text);
  press(Qt::Key_Escape);
  click("Finish and see result");
  ASSERT_TRUE(game->panel());
  EXPECT_TRUE(panelText().contains("Time's up, pilot!"));
  QStringList labels;
  // The values depend on the targets that came up, so only the labels are compared, and only the
  // first six: "Score: 12" is cut to "Score".
  for (const QString& tile : tileTexts())
    labels << tile.section(':', 0, 0);
  EXPECT_EQ(labels.mid(0, 6),
            QStringList({"Score", "Accuracy", "Best streak", "Targets", "Distance", "Time"}));
  EXPECT_TRUE(tileTexts().contains("Targets: 1"));
  EXPECT_TRUE(panelText().contains(" stars collected."));
  RocketSaveValue save(services.records, services.wallClock);
  // Ending early from the pause panel still counts as a session.
  EXPECT_EQ(save.save()->challengeSessions, 1);
  click("Change challenge");
  EXPECT_EQ(game->panelScreen(), Screen::Challenge);
}

TEST_F(RocketGameTest, TheHeadUpDisplayShowsItsIconsAndSpeaksItsFigures) {
  RocketHud* hud = game->hud();
  EXPECT_EQ(hud->playButton()->iconName(), "arrow-left");
  EXPECT_EQ(hud->pauseButton()->iconName(), "pause");
  EXPECT_EQ(shell::ui::lineIconLabelName(hud->sessionIcon()), "rocket");
  EXPECT_EQ(hud->sessionText(), "Launch Pad");
  EXPECT_FALSE(hud->lives()->isVisibleTo(game));
  // Found by its icon's name, and null if no label shows that icon.
  QLabel* star = nullptr;
  for (auto* label : hud->findChildren<QLabel*>())
    if (shell::ui::lineIconLabelName(label) == "star") star = label;
  ASSERT_TRUE(star);
  EXPECT_EQ(hud->figureName("Stars"), "Stars collected 0");
  // The same figure has two forms: the spoken name says "0 of 10" where the display shows "0/10".
  EXPECT_EQ(hud->figureName("Targets"), "Targets 0 of 10");
  EXPECT_EQ(hud->figureText("Targets"), "0/10");
  EXPECT_EQ(hud->score()->accessibleName(), "Score 0");
}

TEST_F(RocketGameTest, TheScorePopsOnACompletedTargetUnlessMotionIsReduced) {
  // Both passes share one game. The first launches it and ends by pausing with Escape, and that
  // pause panel supplies the "Restart stage" button for the second.
  for (const bool reduced : {false, true}) {
    services.motion.setReducedMotion(reduced);
    click(reduced ? "Restart stage" : "Launch");
    wait(2700);
    ASSERT_EQ(game->engine().state().phase, FlightPhase::Playing);
    const ScoreFigure* score = game->hud()->score();
    EXPECT_DOUBLE_EQ(score->popScale(), 1.0);
    type(game->engine().state().target->text);
    ASSERT_GT(score->score(), 0);
    if (reduced) {
      EXPECT_DOUBLE_EQ(score->popScale(), 1.0);
    } else {
      // The pop is at its full size before a single frame has run. The 120 frames after it, 1920
      // ms, let it shrink back, with a small tolerance because it only approaches 1.
      EXPECT_NEAR(score->popScale(), 1.3, 1e-9);
      for (int frame = 0; frame < 120; ++frame)
        services.frames.tick(16);
      EXPECT_NEAR(score->popScale(), 1.0, 1e-3);
    }
    press(Qt::Key_Escape);
  }
}

TEST_F(RocketGameTest, TurningTheSoundOnPlaysTheButtonSound150MsLater) {
  SoundToggle* toggle = nullptr;
  for (auto* each : game->findChildren<SoundToggle*>()) {
    if (each->isVisibleTo(&window)) toggle = each;
  }
  ASSERT_TRUE(toggle);
  // The toggle may start in either state, so it is first brought to off. The second that follows
  // lets sounds still waiting play out before the list is cleared.
  if (toggle->isSoundOn()) QTest::mouseClick(toggle, Qt::LeftButton);
  ASSERT_FALSE(toggle->isSoundOn());
  wait(1000);
  services.audio.played.clear();
  QTest::mouseClick(toggle, Qt::LeftButton);
  EXPECT_TRUE(toggle->isSoundOn());
  // 149 ms and then 1 ms pin the delay from both sides: silence just before 150 ms, one sound
  // exactly at it.
  wait(149);
  EXPECT_TRUE(services.audio.played.empty());
  wait(1);
  ASSERT_EQ(services.audio.played.size(), 1U);
  EXPECT_EQ(services.clipDecoder.bytesOf(services.audio.played[0].clip), "game/button.wav");
}

}  // namespace
}  // namespace keystrel::games::ui
