/*
 * Tests CatchPlayArea on its own, without an engine: the tests hand it states through `setState`
 * and the fall's progress through `setProgress`, and step its animation with a manual frame clock.
 * They check what it reports about the scene, target, rabbit and announcements, when it asks for
 * frames, and the pixels it draws. State changes and frames are kept apart, so a test can tell
 * which of the two caused an effect.
 */
#include "games/ui/catch_play_area.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "games/catch_fall.h"
#include "games/catch_scene.h"
#include "keyboard/keyboard_layouts.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "support/manual_frame_clock.h"
#include "support/painted_rects.h"

namespace keystrel::games::ui {
namespace {

class PlayAreaFixture : public ::testing::Test {
 protected:
  // The default argument lets TEST_F build the fixture, while the derived fixture passes true.
  // Reduced motion is set before the area exists, so the area starts out under it.
  explicit PlayAreaFixture(bool reduced = false) {
    motion.setReducedMotion(reduced);
    area = std::make_unique<CatchPlayArea>(
        palette, motion,
        []() -> const keyboard::KeyboardLayout& { return keyboard::defaultLayout(); });
    area->resize(1120, 560);
    area->show();
  }

  // Tests keep the id while they go on with the same target and pass a new one for the next
  // target.
  static CatchPlayAreaState falling(int id, const QString& text, double lane = 0.5) {
    CatchPlayAreaState state;
    state.playing = true;
    state.mood = RabbitMood::Curious;
    state.target = CatchTarget{id, text, lane};
    state.targetState = TargetState::Falling;
    return state;
  }

  // Runs the frames for `ms`, one every 16 ms.
  void run(qint64 ms) {
    // Rounds up to whole frames: `run(500)` ticks 32 times, which is 512 ms, and `run(1000)` ticks
    // 63 times, 1008 ms.
    for (qint64 t = 0; t < ms; t += 16)
      frames.tick(16);
  }

  // The order matters: `motion` refers to `frames`, and `area` to `palette` and `motion`, so the
  // area must be destroyed first.
  testing::ManualFrameClock frames;
  shell::ui::Motion motion{frames};
  shell::ui::Palette palette;
  std::unique_ptr<CatchPlayArea> area;
};

TEST_F(PlayAreaFixture, AskForNoFramesUntilARoundPlaysAndStopsAgainWhenItStops) {
  EXPECT_FALSE(area->isAnimating());
  EXPECT_FALSE(frames.frameRequested());

  area->setState(falling(1, QStringLiteral("f")));
  EXPECT_TRUE(area->isAnimating());
  run(1000);
  // 1008 ms of frames were run, so 960 leaves room for three frames that do not move the scene.
  EXPECT_GE(area->sceneMs(), 960);  // the garden moved along with the frames

  CatchPlayAreaState paused = falling(1, QStringLiteral("f"));
  paused.playing = false;
  area->setState(paused);
  run(2000);  // the target's and rabbit's own movements come to rest
  EXPECT_FALSE(area->isAnimating());
  EXPECT_FALSE(frames.frameRequested());
  const qint64 stoodStill = area->sceneMs();
  run(500);
  EXPECT_EQ(area->sceneMs(), stoodStill);
}

TEST_F(PlayAreaFixture, AHiddenPlayAreaAsksForNoFrames) {
  area->setState(falling(1, QStringLiteral("f")));
  area->hide();
  run(32);
  EXPECT_FALSE(area->isAnimating());
  // Showing the area again is enough to resume; the state it was given before it was hidden still
  // holds.
  area->show();
  EXPECT_TRUE(area->isAnimating());
}

TEST_F(PlayAreaFixture, TellsScreenReadersOfEachTargetCatchAndLanding) {
  area->setState(falling(1, QStringLiteral("j")));
  EXPECT_EQ(area->lastAnnouncement(), QStringLiteral("Catch j with your right index."));
  CatchPlayAreaState state = falling(1, QStringLiteral("j"));
  state.targetState = TargetState::Caught;
  area->setState(state);
  EXPECT_EQ(area->lastAnnouncement(), QStringLiteral("Caught."));
  area->setState(falling(2, QStringLiteral("cat")));
  // A word is announced with its first key and that key's finger, where a single letter gets one
  // short sentence.
  EXPECT_EQ(area->lastAnnouncement(), QStringLiteral("Type cat. First, C with your left middle."));
  state = falling(2, QStringLiteral("cat"));
  state.targetState = TargetState::Missed;
  area->setState(state);
  EXPECT_EQ(area->lastAnnouncement(), QStringLiteral("Missed. Try the next one."));
}

TEST_F(PlayAreaFixture, ACaughtTargetVanishesWhereItWas) {
  area->setState(falling(1, QStringLiteral("f")));
  run(500);
  // The catch happens at 0.2. Progress is then set to 0, which would put a falling target back at
  // the top, so an offset above 0 shows that the place was held.
  area->setProgress(0.2);
  CatchPlayAreaState caught = falling(1, QStringLiteral("f"));
  caught.targetState = TargetState::Caught;
  caught.mood = RabbitMood::Catch;
  area->setState(caught);
  area->setProgress(0);  // the fall clock has moved on; the drawing keeps the catch's place
  run(160);
  ASSERT_TRUE(area->targetLook());
  EXPECT_GT(area->targetLook()->offsetY, 0);
  // With the 160 ms already run this makes 480 ms, by which time the vanishing is over and there
  // is no look left.
  run(320);
  EXPECT_FALSE(area->targetLook());
}

TEST_F(PlayAreaFixture, ACuriousRabbitAnticipatesLowTargetsAndRunsUnderThem) {
  area->setState(falling(1, QStringLiteral("f"), 0.75));
  // On the same curve 0.5 gives about 0.39, too high up for the rabbit to anticipate.
  area->setProgress(0.5);
  EXPECT_EQ(area->rabbitFrame().mood, RabbitMood::Curious);
  area->setProgress(0.8);  // 0.8 ^ 1.35 ≈ 0.74
  EXPECT_EQ(area->rabbitFrame().mood, RabbitMood::Anticipate);
  run(3000);
  EXPECT_NEAR(area->rabbitFrame().across, 0.75, 1e-3);
  // Positive for a lane above 0.5; the reduced-motion test gets the mirror value, -0.15, at lane
  // 0.25.
  EXPECT_NEAR(area->rabbitFrame().gaze, 0.15, 1e-3);
}

TEST_F(PlayAreaFixture, DrawsTheLetterInItsFingersColourWhereItFalls) {
  area->setState(falling(1, QStringLiteral("f"), 0.25));
  run(1000);  // into place
  area->setProgress(0.5);
  const QImage picture = area->grab().toImage();
  const QSizeF size = area->size();
  const QPointF centre = targetCentre(size, 0.25, dropFraction(0.5));
  // Inside the cap, clear of the letter.
  const QPoint inside = (centre + QPointF(0, keyCapSide(size) * 0.38)).toPoint();
  // The sampled point lies 0.38 of a side below the centre, and the cap's edge 0.5 below it. The
  // colour may differ by up to 8 of 255 levels.
  const QColor finger = palette.color(keyboard::Finger::LeftIndex);
  const QColor drawn = picture.pixelColor(inside);
  EXPECT_LE(std::abs(drawn.red() - finger.red()), 8) << drawn.name().toStdString();
  EXPECT_LE(std::abs(drawn.blue() - finger.blue()), 8) << drawn.name().toStdString();
}

// `update()` posts an UpdateRequest event. Sending these at once, for all receivers, paints
// without running the rest of the event loop.
void paintWhatWasAsked() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

TEST_F(PlayAreaFixture, AKeystrokeRepaintsOnlyWhatItChangedAndTheScreenMatchesAWholeRepaint) {
  struct Case {
    const char* name;
    int cursor;
    TargetState targetState;
    RabbitMood mood;
    bool rabbitChanges;
  };
  const Case cases[] = {
      {"the next letter of the word", 2, TargetState::Falling, RabbitMood::Curious, false},
      {"the word's last letter", 3, TargetState::Caught, RabbitMood::Catch, true},
  };
  // A window that is not exposed does not paint its updates, and there would be nothing on screen
  // to compare.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(area.get()));
  const QSize size = area->size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CatchPlayAreaState state = falling(1, QStringLiteral("cat"), 0.5);
    state.cursor = 1;
    area->setState(state);
    run(1000);  // into place
    area->setProgress(0.3);
    // Flushes the painting left from the setup, so that what is recorded next comes from the
    // keystroke alone. No frame ticks between here and the second flush.
    paintWhatWasAsked();

    testing::PaintedRects painted(area.get());
    state.cursor = c.cursor;
    state.targetState = c.targetState;
    state.mood = c.mood;
    area->setState(state);
    paintWhatWasAsked();

    ASSERT_FALSE(painted.rects.isEmpty());
    QRegion repainted;
    for (const QRect& rect : painted.rects)
      repainted |= rect;
    const QPoint chips = targetCentre(size, 0.5, dropFraction(0.3)).toPoint();
    const QRect rabbit = rabbitBox(size, area->rabbitFrame().across).toAlignedRect();
    EXPECT_TRUE(repainted.contains(chips));
    // The rabbit's box must stay untouched when just the cursor moves, and must be repainted when
    // its mood changes.
    EXPECT_EQ(repainted.intersects(rabbit), c.rabbitChanges);
    EXPECT_LT(repainted.boundingRect().width(), size.width() / 2);

    // The screen holds the partial repaints laid over the older picture, while `grab()` draws
    // everything afresh; a stale patch would make them differ.
    const QImage onScreen = area->screen()->grabWindow(area->winId()).toImage();
    const QImage whole = area->grab().toImage();
    // Images of different formats never compare equal, hence the conversion.
    EXPECT_TRUE(onScreen.convertToFormat(whole.format()) == whole)
        << "what was repainted in part differs from the whole garden drawn again";
  }
}

class ReducedPlayAreaFixture : public PlayAreaFixture {
 protected:
  ReducedPlayAreaFixture() : PlayAreaFixture(true) {}
};

TEST_F(ReducedPlayAreaFixture, UnderReducedMotionTheGardenStandsStillWhileARoundPlays) {
  area->setState(falling(1, QStringLiteral("f"), 0.25));
  // 25 frames end the fade, after which no animation is left although the round is still playing.
  run(400);  // the fade in
  EXPECT_FALSE(area->isAnimating());
  EXPECT_EQ(area->sceneMs(), 0);
  EXPECT_DOUBLE_EQ(area->targetLook()->rotation, 0);
  EXPECT_NEAR(area->rabbitFrame().gaze, -0.15, 1e-3);  // the eyes still follow
}

}  // namespace
}  // namespace keystrel::games::ui
