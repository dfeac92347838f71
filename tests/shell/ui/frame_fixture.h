#pragma once

#include <memory>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include "shell/ui/frame.h"
#include "shell/ui/screen_page.h"
#include "shell/ui/screen_registry.h"
#include "support/shell_services.h"

namespace keystrel::testing {

// A window with the frame, on the offscreen platform. Screens the test has not added stand as
// bare pages with their label and description, so the frame is tested apart from the features.
class FrameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const shell::ScreenDefinition& definition : shell::screenTable()) {
      if (registry.has(definition.id)) continue;
      registry.add(
          definition.id, [](const shell::ScreenPlace& place, shell::ui::AppContext& context) {
            const shell::ScreenDefinition& screen = shell::screenById(place.screen);
            return static_cast<QWidget*>(
                new shell::ui::ScreenPage(screen.id, context, screen.label, screen.description));
          });
    }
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
