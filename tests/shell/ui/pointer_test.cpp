/*
 * Checks hover and tooltips in a full frame, using pointer moves and clicks at window positions
 * and help events sent straight to a control. Positions are mapped into the window's coordinates
 * so that controls, bubbles and the pointer can be compared.
 */
#include <QCursor>
#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

#include "shell/ui/controls/button.h"
#include "shell/ui/controls/overlay_panel.h"
#include "shell/ui/controls/pointer_hover.h"
#include "shell/ui/controls/tooltips.h"
#include "shell/ui/frame_fixture.h"
#include "shell/ui/sidebar.h"
#include "shell/ui/sidebar_entry.h"
#include "shell/ui/top_bar.h"

namespace keystrel::shell::ui {
namespace {

using testing::FrameFixture;

// The pointer as the window sees it: real moves and presses at window positions.
class PointerTest : public FrameFixture {
 protected:
  QPoint centreOf(const QWidget* widget) { return widget->mapTo(&window, widget->rect().center()); }
  // Moves the system's pointer, which sends the window its moves as a real one does.
  void moveTo(QPoint point) {
    QCursor::setPos(window.mapToGlobal(point));
    settle();
  }
  SidebarEntry* entry(ScreenId screen) {
    for (SidebarEntry* entry : frame->sidebar()->entries()) {
      if (entry->screen() == screen) return entry;
    }
    // Null when the sidebar has no entry for the screen.
    return nullptr;
  }
  void askForToolTip(QWidget* widget) {
    // Sent directly, which spares the test the wait before Qt asks for a tooltip; the event
    // carries the same point in widget and in screen coordinates.
    QHelpEvent help(QEvent::ToolTip, widget->rect().center(),
                    widget->mapToGlobal(widget->rect().center()));
    QApplication::sendEvent(widget, &help);
  }
};

TEST_F(PointerTest, HoverFollowsThePointerWhenTheControlMovesAway) {
  Button* toggle = frame->topBar()->sidebarToggle();
  const QPoint before = centreOf(toggle);
  moveTo(before);
  ASSERT_TRUE(isPointerOver(*toggle));
  // The click goes to the window and not to the toggle, so it is routed by position as a real one
  // is.
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, before);
  settle();
  ASSERT_NE(centreOf(toggle), before);  // the sidebar closed and the bar moved left
  // The pointer has not moved since the click. The toggle left from under it, so hover has to be
  // worked out again without a move event.
  EXPECT_FALSE(isPointerOver(*toggle));

  moveTo(centreOf(toggle));
  EXPECT_TRUE(isPointerOver(*toggle));
  moveTo(QPoint(window.width() / 2, window.height() / 2));
  EXPECT_FALSE(isPointerOver(*toggle));
}

TEST_F(PointerTest, AClosedEntryShowsItsLabelBesideItInsideTheWindow) {
  QTest::mouseClick(frame->topBar()->sidebarToggle(), Qt::LeftButton);
  settle();
  ASSERT_FALSE(frame->sidebar()->isOpen());
  SidebarEntry* learn = entry(ScreenId::Learn);
  askForToolTip(learn);

  auto* tips = frame->findChild<ToolTips*>();
  ASSERT_TRUE(tips);
  ToolTipBubble* bubble = tips->shown();
  ASSERT_TRUE(bubble);
  EXPECT_FALSE(QToolTip::isVisible());  // not the system's pale box
  EXPECT_EQ(bubble->text(), QStringLiteral("Learn"));
  const QRect shown(bubble->panel()->mapTo(&window, QPoint(0, 0)), bubble->panel()->size());
  const QRect beside(learn->mapTo(&window, QPoint(0, 0)), learn->size());
  // Beside the entry and level with it; the 1 pixel allowed between the centres covers halves lost
  // in rounding.
  EXPECT_GT(shown.left(), beside.right());
  EXPECT_NEAR(shown.center().y(), beside.center().y(), 1);
  EXPECT_TRUE(window.rect().contains(shown));

  QTest::keyClick(&window, Qt::Key_A);  // typing hides it
  EXPECT_FALSE(tips->shown());
}

TEST_F(PointerTest, AnOpenEntryHasNoToolTipAndIconButtonsShowTheirsBelow) {
  // An open sidebar already shows the entry's label, so the request must bring up no bubble.
  askForToolTip(entry(ScreenId::Learn));
  auto* tips = frame->findChild<ToolTips*>();
  EXPECT_FALSE(tips->shown());

  Button* settings = frame->topBar()->practiceSettings();
  askForToolTip(settings);
  ASSERT_TRUE(tips->shown());
  EXPECT_EQ(tips->shown()->text(), QStringLiteral("Practice settings"));
  const QRect shown(tips->shown()->panel()->mapTo(&window, QPoint(0, 0)),
                    tips->shown()->panel()->size());
  // The mapped point is the button's lower edge, so the bubble has to start below it with a gap.
  EXPECT_GT(shown.top(), settings->mapTo(&window, QPoint(0, settings->height())).y());
  EXPECT_TRUE(window.rect().contains(shown));
}

}  // namespace
}  // namespace keystrel::shell::ui
