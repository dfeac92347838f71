#pragma once

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include "host/screens.h"
#include "keyboard/ui/keyboard_chooser_tab.h"
#include "shell/navigation.h"
#include "shell/ui/frame.h"
#include "support/shell_services.h"
#include "typing/test_history_value.h"

namespace keystrel::testing {

// The program's window as the learner has it: every registered screen inside the real frame,
// the keyboard tab at its edge, and a history of tests to show.
struct FramedScreens {
  static constexpr int kStoredTests = 40;

  FramedScreens() {
    fillHistory();
    frame = new shell::ui::Frame(services.context, registry, &window);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    frame->setEdgeTab(new keyboard::ui::KeyboardChooserTab(services.context));
  }

  void show(QSize size) {
    window.resize(size);
    window.show();
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowExposed(&window);
    settle();
  }

  // Lets deferred work (screens made on first use, layouts, flushes) happen.
  void settle() {
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      services.timers.advance(0);
      services.tasks.runAll();
    }
  }

  // Shows the screen afresh, by way of another place when it is already showing.
  void open(shell::ScreenId screen) {
    const shell::ScreenPlace place = placeOf(screen);
    if (services.navigation.place() == place) {
      services.navigation.navigate(
          {screen == shell::ScreenId::Home ? shell::ScreenId::Help : shell::ScreenId::Home});
    }
    services.navigation.navigate(place);
    settle();
  }

  static shell::ScreenPlace placeOf(shell::ScreenId screen) {
    if (screen == shell::ScreenId::Lesson) return shell::ScreenPlace::lesson("home-row");
    if (screen == shell::ScreenId::Drill) return shell::ScreenPlace::drill("home-row");
    return {screen, {}, {}};
  }

  void fillHistory() {
    typing::TestHistoryValue history(services.records);
    for (int i = 0; i < kStoredTests; ++i) {
      const QString date = QStringLiteral("2026-11-%1T%2:%3:00.000Z")
                               .arg(1 + i / 24 % 28, 2, 10, QLatin1Char('0'))
                               .arg(i % 24, 2, 10, QLatin1Char('0'))
                               .arg(i % 60, 2, 10, QLatin1Char('0'));
      history.addResult({QStringLiteral("r%1").arg(i), date, 60, 60, 30 + i % 50,
                         90 + (i % 10) * 0.9, 320, 300, 9});
    }
  }

  ShellServices services;
  shell::ui::ScreenRegistry registry = host::allScreens();
  QWidget window;
  shell::ui::Frame* frame = nullptr;
};

}  // namespace keystrel::testing
