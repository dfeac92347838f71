/*
 * Checks the row of letter chips that shows a word being typed: the state of each chip, its accent
 * colour, how it moves and how it is painted. setWord takes the word, the cursor, whether the word
 * is complete and the layout. A cursor moved within the same word starts springs that run on clock
 * frames, while chipLook reports the look at that moment. So tests tick or settle the clock before
 * they compare final values.
 */
#include "games/ui/word_chips.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "games/game_colours.h"
#include "games/ui/game_palette.h"
#include "keyboard/keyboard_layouts.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "support/manual_frame_clock.h"

namespace keystrel::games::ui {
namespace {

using keyboard::Finger;

class WordChipsFixture : public ::testing::Test {
 protected:
  // Stops as soon as no frame is asked for. The limit of 200 keeps an animation that never rests
  // from hanging the test.
  void settle() {
    for (int i = 0; i < 200 && clock.frameRequested(); ++i)
      clock.tick(shell::ui::Motion::kFrameMs);
  }

  testing::ManualFrameClock clock;
  shell::ui::Motion motion{clock};
  shell::ui::Palette palette;
  WordChips chips{palette, motion};
  const keyboard::KeyboardLayout& us = keyboard::layoutById(QStringLiteral("us"));
};

TEST_F(WordChipsFixture, EachChipStandsByTheCursorAndTheWordsCompletion) {
  struct Case {
    int cursor;
    bool complete;
    std::vector<WordChipState> states;
  };
  using enum WordChipState;
  // Completion outranks the cursor: the last case has the cursor at 1, like the second, but all
  // three chips are Done.
  const Case cases[] = {
      {0, false, {Current, Waiting, Waiting}},
      {1, false, {Done, Current, Waiting}},
      {2, false, {Done, Done, Current}},
      {1, true, {Done, Done, Done}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cursor);
    chips.setWord(QStringLiteral("cat"), c.cursor, c.complete, us);
    // From the second case on the word is the same and its chips spring to their new look, so
    // exact values hold only once they rest.
    settle();
    for (int i = 0; i < chips.chipCount(); ++i) {
      const WordChips::ChipLook look = chips.chipLook(i);
      EXPECT_EQ(look.state, c.states[static_cast<std::size_t>(i)]) << i;
      const double scale = look.state == Done ? 0.92 : look.state == Current ? 1.12 : 1.0;
      EXPECT_DOUBLE_EQ(look.scale, scale) << i;
      EXPECT_DOUBLE_EQ(look.opacity, look.state == Done ? 0.45 : 1.0) << i;
    }
  }
}

TEST_F(WordChipsFixture, ChipsTakeTheirFingersColourOrTheInkOffTheLayout) {
  // "k" is typed with the right middle finger. "ß" is not on the US layout, so no finger claims it
  // and its chip falls back to the ink colour.
  chips.setWord(QStringLiteral("kß"), 0, false, us);
  EXPECT_EQ(chips.chipLook(0).accent, palette.color(Finger::RightMiddle));
  EXPECT_EQ(chips.chipLook(1).accent, gameColour(palette, GameColour::Ink));
}

TEST_F(WordChipsFixture, ANewWordStandsStillWhileAMovedCursorSprings) {
  chips.setWord(QStringLiteral("sun"), 0, false, us);
  // A word set for the first time takes its final look at once: the current chip is already at
  // 1.12 and no frame is wanted.
  EXPECT_FALSE(clock.frameRequested());
  EXPECT_DOUBLE_EQ(chips.chipLook(0).scale, 1.12);

  int repaints = 0;
  QObject::connect(&chips, &WordChips::changed, [&] { ++repaints; });
  chips.setWord(QStringLiteral("sun"), 1, false, us);
  ASSERT_TRUE(clock.frameRequested());
  clock.tick(shell::ui::Motion::kFrameMs);
  // After one frame the chip just typed is between its old scale of 1.12 and its final 0.92.
  const WordChips::ChipLook leaving = chips.chipLook(0);
  EXPECT_LT(leaving.scale, 1.12);
  EXPECT_GT(leaving.scale, 0.92);
  // The count covers both the moved cursor and the frame, so a change signalled once for the pair
  // would not do.
  EXPECT_GT(repaints, 1);
  settle();
  EXPECT_DOUBLE_EQ(chips.chipLook(0).scale, 0.92);
  EXPECT_DOUBLE_EQ(chips.chipLook(1).lift, 3.0);
}

TEST_F(WordChipsFixture, ReducedMotionOnlyFades) {
  motion.setReducedMotion(true);
  chips.setWord(QStringLiteral("sun"), 0, false, us);
  chips.setWord(QStringLiteral("sun"), 1, false, us);
  EXPECT_FALSE(clock.frameRequested());
  // The faded look is there without a frame, and neither scale nor lift marks the current chip.
  EXPECT_DOUBLE_EQ(chips.chipLook(0).opacity, 0.45);
  EXPECT_DOUBLE_EQ(chips.chipLook(0).scale, 1.0);
  EXPECT_DOUBLE_EQ(chips.chipLook(1).scale, 1.0);
  EXPECT_DOUBLE_EQ(chips.chipLook(1).lift, 0.0);
}

TEST_F(WordChipsFixture, TheRowSizesToThePlayAreaAndPaintsTheCurrentChipFilled) {
  EXPECT_DOUBLE_EQ(WordChips::chipSizeFor(200), 30.0);
  EXPECT_DOUBLE_EQ(WordChips::chipSizeFor(640), 44.0);

  chips.setWord(QStringLiteral("jk"), 0, false, us);
  const double chip = 40;
  const QSizeF row = chips.rowSize(chip);
  EXPECT_GT(row.width(), 2 * chip);
  QImage image(120, 80, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    chips.paint(painter, QPointF(60, 40), chip);
  }
  // The first chip's corner region, clear of its letter, is filled with its finger's colour.
  const double left = 60 - row.width() / 2 + 0.22 * chip;
  const QColor filled = image.pixelColor(static_cast<int>(left + 6), 40 - 14);
  const QColor finger = palette.color(Finger::RightIndex);
  // 0.02 is about five steps out of 255, room for rounding in the premultiplied image.
  EXPECT_NEAR(filled.redF(), finger.redF(), 0.02);
  EXPECT_NEAR(filled.blueF(), finger.blueF(), 0.02);
}

}  // namespace
}  // namespace keystrel::games::ui
