#pragma once

#include <memory>

namespace keystrel::platform {
class MonotonicClock;
}
namespace keystrel::shell::ui {
class Motion;
}

namespace keystrel::host {

class MainWindow;

// What the running program is made of, built in start-up order.
struct Program {
  Program();
  ~Program();

  std::unique_ptr<platform::MonotonicClock> clock;
  std::unique_ptr<shell::ui::Motion> motion;
  std::unique_ptr<MainWindow> window;
};

// Sets the application's identity; callable before the application object exists.
void setApplicationIdentity();

// Registers the fonts and opens the window with its content (needs a QApplication).
// Returns none when the window could not be shown.
std::unique_ptr<Program> openProgram();

}  // namespace keystrel::host
