#pragma once

#include <memory>
#include <optional>

#include "records/recovery_outcome.h"

namespace keystrel::shell::ui {
struct AppContext;
class Frame;
}  // namespace keystrel::shell::ui

namespace keystrel::host {

class MainWindow;

struct ProgramParts;

// The running program: its services (each listed once, in ProgramParts), what screens see of
// them, and the window.
struct Program {
  Program();
  ~Program();

  std::unique_ptr<ProgramParts> parts;
  std::unique_ptr<shell::ui::AppContext> context;
  std::unique_ptr<MainWindow> window;
  shell::ui::Frame* frame = nullptr;  // owned by the window
  // Set once the records are loaded and the frame is built.
  std::optional<records::RecoveryOutcome> recovery;
  // The notice is shown at most once per run, whatever "Start again" loads.
  bool recoveryNoticeShown = false;
};

// Sets the application's identity; callable before the application object exists.
void setApplicationIdentity();

// Registers the fonts, applies the stored theme, opens the window on its background and
// loads the records; the frame follows once they are in (MainWindow::contentPainted).
// Needs a QApplication. Returns none when the window could not be shown.
std::unique_ptr<Program> openProgram();

// Gives the record store a few moments to commit what it still holds.
void waitForRecordsBeforeExit(Program& program);

}  // namespace keystrel::host
