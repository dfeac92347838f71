/*
 * Checks which areas of a progress bar are repainted while its end glides, and that the piecewise
 * result on screen equals a full drawing. Time is driven by hand: a test sets a ratio, ticks the
 * shared frame source and delivers the update requests, while a recorder collects the painted
 * rectangles. The window must be exposed first, since the tests read real screen pixels.
 */
#include "input/ui/progress_rule.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "support/painted_rects.h"
#include "support/shell_services.h"

namespace keystrel::input::ui {
namespace {

using testing::PaintedRects;

class ProgressRuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services.motion.setReducedMotion(false);
    auto* column = new QVBoxLayout(&window);
    column->addWidget(rule);
    window.resize(400, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
  }

  // Sends update requests after each tick, so one frame's repaint is not merged with the next; 25
  // ticks of 16 advance 400 in all.
  void glide() {
    for (int frame = 0; frame < 25; ++frame) {
      services.frames.tick(16);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
  }

  QImage onScreen() const {
    const QImage all = window.screen()->grabWindow(window.winId()).toImage();
    return all.copy(QRect(rule->mapTo(&window, QPoint(0, 0)), rule->size()));
  }

  testing::ShellServices services;
  QWidget window;
  // Comes last because its initializer uses the members above; the window owns it as parent and is
  // destroyed before the services.
  ProgressRule* rule = new ProgressRule(services.palette, services.motion, "Time elapsed", &window);
};

TEST_F(ProgressRuleTest, AGlideDrawsOnlyTheStripsItsEndCrossesAndEndsAsIfDrawnWhole) {
  for (const double ratio : {0.25, 0.3, 0.1}) {
    // Read before setRatio, as the strip spans old and new ends: 0.3 to 0.1 at width 400 gives 40
    // to 120.
    const double from = rule->ratio();
    PaintedRects painted(rule);
    rule->setRatio(ratio);
    glide();
    ASSERT_FALSE(painted.rects.isEmpty());
    const int low = static_cast<int>(std::min(from, ratio) * rule->width());
    const int high = static_cast<int>(std::ceil(std::max(from, ratio) * rule->width()));
    for (const QRect& rect : painted.rects) {
      EXPECT_GE(rect.left(), std::max(0, low - rule->height() - 1)) << ratio;
      EXPECT_LE(rect.right(), high + 1) << ratio;
    }
    EXPECT_EQ(onScreen(), rule->grab().toImage().convertToFormat(onScreen().format())) << ratio;
  }
}

// A timed test moves the rule a little every frame; the end is drawn again only once it has
// moved far enough to show, and in the end exactly where it stopped.
TEST_F(ProgressRuleTest, ASlowGlideDrawsOnlyWhenItsEndVisiblyMoves) {
  PaintedRects painted(rule);
  constexpr int kFrames = 120;
  for (int frame = 1; frame <= kFrames; ++frame) {
    rule->setRatio(frame * 0.0001);  // a twentieth of a pixel a frame on a 400-pixel rule
    services.frames.tick(16);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  }
  glide();
  const double travelled = kFrames * 0.0001 * rule->width();
  // At width 400 the end travels 4.8 pixels, so up to 6 rectangles pass for 120 frames.
  EXPECT_LE(painted.rects.size(), static_cast<qsizetype>(travelled) + 2);
  EXPECT_EQ(onScreen(), rule->grab().toImage().convertToFormat(onScreen().format()));
}

}  // namespace
}  // namespace keystrel::input::ui
