#pragma once

#include <memory>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include "shell/ui/frame.h"
#include "shell/ui/screen_registry.h"
#include "support/shell_services.h"

namespace keystrel::testing {

// A window with the frame, on the offscreen platform.
class FrameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new shell::ui::Frame(services.context, registry, &window);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    window.resize(1120, 640);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    settle();
  }

  // Lets deferred work (screens made on first use, flushes) happen.
  void settle() {
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      services.timers.advance(0);
      services.tasks.runAll();
    }
  }

  ShellServices services;
  shell::ui::ScreenRegistry registry;
  QWidget window;
  shell::ui::Frame* frame = nullptr;
};

}  // namespace keystrel::testing
