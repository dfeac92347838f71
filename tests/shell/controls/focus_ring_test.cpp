#include "shell/ui/controls/focus_ring.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include "shell/ui/palette.h"

namespace keystrel::shell::ui {
namespace {

// A control flush against the edge of a container that has no room for a ring, inside a
// window (or a scrolled view) that has.
class FocusRingFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(300, 200);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  QPushButton* controlAtTheEdgeOf(QWidget* container) {
    container->setGeometry(40, 40, 100, 40);
    auto* control = new QPushButton(container);
    control->setGeometry(0, 0, 60, 40);
    ring = new FocusRing(palette, control);
    container->show();
    control->show();
    return control;
  }

  // The ring's rectangle in the window's coordinates.
  QRect ringInWindow() const { return QRect(ring->mapTo(&window, QPoint()), ring->size()); }

  Palette palette;
  QWidget window;
  FocusRing* ring = nullptr;
};

TEST_F(FocusRingFixture, ClimbsOutOfAContainerTooTightForItAndFollowsItsMoves) {
  auto* container = new QWidget(&window);
  QPushButton* control = controlAtTheEdgeOf(container);
  control->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(ring->isVisible());
  EXPECT_EQ(ring->parentWidget(), &window);
  const QRect reach =
      QRect(control->mapTo(&window, QPoint()), control->size()).adjusted(-4, -4, 4, 4);
  EXPECT_TRUE(ringInWindow().contains(reach));

  // Moving the container moves the control with it: the ring goes along.
  container->move(80, 90);
  const QRect moved =
      QRect(control->mapTo(&window, QPoint()), control->size()).adjusted(-4, -4, 4, 4);
  EXPECT_TRUE(ringInWindow().contains(moved));
}

TEST_F(FocusRingFixture, StaysInsideAScrolledViewThatCutsItsContentOff) {
  auto* scroll = new QScrollArea(&window);
  scroll->setGeometry(10, 10, 200, 150);
  auto* content = new QWidget;
  content->resize(400, 400);
  scroll->setWidget(content);
  scroll->show();
  QPushButton* control = controlAtTheEdgeOf(new QWidget(content));
  control->parentWidget()->move(0, 0);
  control->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(ring->isVisible());
  EXPECT_TRUE(scroll->viewport()->isAncestorOf(ring));
}

}  // namespace
}  // namespace keystrel::shell::ui
