/*
 * Checks when the caret of the passage view is bright or dim, and when it asks for frames. Time
 * moves only through the manual clock, which feeds the motion object that the view was given, so
 * each change can be pinned to the exact tick. The blink starts bright, and the tests count their
 * ticks from there.
 */
#include "input/ui/passage_view.h"

#include <gtest/gtest.h>

#include "shell/ui/motion.h"
#include "support/manual_frame_clock.h"

namespace keystrel::input::ui {
namespace {

constexpr qint64 kShown = TypingAreaStyle::kCaretShownMs;
// The dim part is what is left of the cycle, so kShown and kHidden together make one whole blink.
constexpr qint64 kHidden = TypingAreaStyle::kCaretCycleMs - TypingAreaStyle::kCaretShownMs;

// A shown passage with the caret on its first character, its blink driven by a manual clock.
class CaretBlinkFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    view.resize(600, 120);
    view.setContent(QStringLiteral("rest your fingers"), QStringLiteral("................."), 0,
                    true);
    view.show();
  }

  // The order of these members matters: motion refers to the clock and the view to motion, so each
  // is built after what it uses and destroyed before it.
  testing::ManualFrameClock clock;
  shell::ui::Motion motion{clock};
  PassageView view{motion};
};

TEST_F(CaretBlinkFixture, BrightThenDimThenBrightAgain) {
  EXPECT_TRUE(view.caretBright());
  clock.tick(kShown - 1);
  EXPECT_TRUE(view.caretBright());
  clock.tick(1);
  EXPECT_FALSE(view.caretBright());
  clock.tick(kHidden - 1);
  EXPECT_FALSE(view.caretBright());
  clock.tick(1);
  EXPECT_TRUE(view.caretBright());
}

TEST_F(CaretBlinkFixture, AMovedCaretStartsBrightForAWholeShownTime) {
  clock.tick(kShown);
  ASSERT_FALSE(view.caretBright());
  // The text stays the same and the caret goes from 0 to 1 during the dim part, which must begin a
  // new bright time, not finish the old cycle.
  view.setContent(QStringLiteral("rest your fingers"), QStringLiteral("c................"), 1,
                  true);
  EXPECT_TRUE(view.caretBright());
  clock.tick(kShown - 1);
  EXPECT_TRUE(view.caretBright());
  clock.tick(1);
  EXPECT_FALSE(view.caretBright());
}

// With no blinking there is nothing to animate, so no frames are asked for.
TEST_F(CaretBlinkFixture, StaysBrightWithoutFramesUnderReducedMotionHiddenOrFinished) {
  struct Case {
    const char* name;
    std::function<void()> pause;
    std::function<void()> resume;
  };
  const QString text = QStringLiteral("rest your fingers");
  const Case cases[] = {
      {"reduced motion", [&] { motion.setReducedMotion(true); },
       [&] { motion.setReducedMotion(false); }},
      {"hidden", [&] { view.hide(); }, [&] { view.show(); }},
      {"no caret shown",
       [&] { view.setContent(text, QStringLiteral("................."), 0, false); },
       [&] { view.setContent(text, QStringLiteral("................."), 0, true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts at the beginning of a bright time and goes dim first, so that the pause is
    // seen to turn the caret bright.
    clock.tick(kShown);
    ASSERT_FALSE(view.caretBright());
    c.pause();
    EXPECT_TRUE(view.caretBright());
    EXPECT_FALSE(clock.frameRequested());
    c.resume();
    EXPECT_TRUE(clock.frameRequested());
    clock.tick(kShown);
    EXPECT_FALSE(view.caretBright());  // blinking again
    // Completes the cycle, so that the next case starts where this one did.
    clock.tick(kHidden);
    ASSERT_TRUE(view.caretBright());
  }
}

}  // namespace
}  // namespace keystrel::input::ui
