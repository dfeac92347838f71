#include "input/ui/progress_rule.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "support/shell_services.h"

namespace keystrel::input::ui {
namespace {

// The areas the rule is asked to draw.
class PaintedRects : public QObject {
 public:
  explicit PaintedRects(QWidget* widget) { widget->installEventFilter(this); }
  QList<QRect> rects;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) rects.append(static_cast<QPaintEvent*>(event)->rect());
    return false;
  }
};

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
  ProgressRule* rule = new ProgressRule(services.palette, services.motion, "Time elapsed", &window);
};

TEST_F(ProgressRuleTest, AGlideDrawsOnlyTheStripsItsEndCrossesAndEndsAsIfDrawnWhole) {
  for (const double ratio : {0.25, 0.3, 0.1}) {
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

}  // namespace
}  // namespace keystrel::input::ui
