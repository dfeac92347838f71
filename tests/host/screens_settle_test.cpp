// Every screen comes to rest: once laid out, nothing on it keeps changing its size. Parts that
// take the height the page has to spare answer to the page's own height and its scroll bar,
// and a fit made from a height the layouts above have not caught up with swings for ever.

#include <QApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include "shell/screens.h"
#include "support/framed_screens.h"

namespace keystrel::host {
namespace {

class ResizeCounter : public QObject {
 public:
  explicit ResizeCounter(const QWidget& window) : m_window(window) {
    qApp->installEventFilter(this);
  }
  ~ResizeCounter() override { qApp->removeEventFilter(this); }
  int resizes() const { return m_resizes; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && watched->isWidgetType() &&
        m_window.isAncestorOf(static_cast<QWidget*>(watched)))
      ++m_resizes;
    return false;
  }

 private:
  const QWidget& m_window;
  int m_resizes = 0;
};

// The window grows a few pixels at a time, so each size starts from the fit of the one before,
// as when the learner drags the window's edge.
TEST(ScreensSettle, NoScreenKeepsLayingItselfOutAtAnyWindowHeight) {
  testing::FramedScreens framed;
  framed.show({1280, 720});
  for (const shell::ScreenDefinition& screen : shell::screenTable()) {
    framed.open(screen.id);
    for (const int width : {900, 1280}) {
      for (int height = 560; height <= 980; height += 6) {
        framed.window.resize(width, height);
        for (int i = 0; i < 4; ++i)
          framed.settle();
        const ResizeCounter counter(framed.window);
        framed.settle();
        framed.settle();
        EXPECT_EQ(counter.resizes(), 0)
            << screen.idText.toStdString() << " at " << width << "x" << height;
      }
    }
  }
}

}  // namespace
}  // namespace keystrel::host
