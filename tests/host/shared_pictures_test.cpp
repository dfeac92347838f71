/*
 * Checks which pixel ratios the shared drawing cache holds after heavy use. The test first plants
 * a picture at ratio 2, then types in the typing test while timers and frames move on by hand, and
 * then opens every screen in the table. The cache is shared by the whole process, so it is emptied
 * before anything is drawn.
 */
#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include "host/screens.h"
#include "input/ui/typing_area.h"
#include "shell/ui/drawing_cache.h"
#include "shell/ui/motion.h"
#include "support/shell_services.h"
#include "typing/ui/typing_test_view.h"

namespace keystrel::host {
namespace {

// Typing a passage with every aid moving and then a visit to every screen leave the shared
// pictures of the window's own pixel ratio only, even after the window was on a sharper screen.
TEST(SharedPictures, HoldOnlyThePixelRatioTheWindowUses) {
  testing::ShellServices services;
  services.motion.setReducedMotion(false);
  shell::ui::forgetSharedDrawings();
  shell::ui::sharedDrawing(shell::ui::DrawingKey(u"shared-pictures-test"), QSize(4, 4), 2,
                           [](QPainter&) {});
  const shell::ui::ScreenRegistry screens = allScreens();
  QWidget window;
  window.resize(1200, 900);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Events are processed before the screen is handed back, so that it has been laid out and
  // painted and its pictures have reached the cache.
  const auto open = [&](shell::ScreenId id) {
    std::unique_ptr<QWidget> screen(screens.build({id, {}, {}}, services.context));
    screen->setParent(&window);
    screen->setGeometry(window.rect());
    screen->show();
    QApplication::processEvents();
    return screen;
  };

  {
    const std::unique_ptr<QWidget> screen = open(shell::ScreenId::Test);
    auto* view = screen->findChild<typing::ui::TypingTestView*>();
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 40; ++i) {
      const input::TypingState& typing = view->controller().state();
      // The character under the cursor is typed each time, so the passage moves on without
      // mistakes.
      const QString character(typing.text.at(typing.progress.cursor));
      QTest::keyClick(view->typingArea()->input(), character.at(0).toLatin1());
      for (int frame = 0; frame < 3; ++frame) {
        services.timers.advance(shell::ui::Motion::kFrameMs);
        services.frames.tick(shell::ui::Motion::kFrameMs);
        QApplication::processEvents();
      }
    }
  }
  // The returned pointer is dropped at once, so each screen is deleted before the next one opens.
  for (const shell::ScreenDefinition& definition : shell::screenTable())
    open(definition.id);

  const shell::ui::SharedDrawingsHeld held = shell::ui::sharedDrawingsHeld();
  EXPECT_GT(held.pictures, 0);
  EXPECT_EQ(held.ratios, QList<qreal>{window.devicePixelRatioF()});
}

}  // namespace
}  // namespace keystrel::host
