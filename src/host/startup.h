#pragma once

#include <memory>
#include <optional>

#include "records/recovery_outcome.h"

namespace keystrel::platform {
class AudioOutput;
class EventLoopIdleQueue;
class EventLoopTaskQueue;
class JsonFilePreferenceStorage;
class MonotonicClock;
class PortalSystemAppearance;
class SndfileClipDecoder;
class SqliteRecordDatabaseOpener;
class SystemRandom;
class SystemWallClock;
}  // namespace keystrel::platform
namespace keystrel::records {
class RecordStorage;
class RecordStore;
class StoredValues;
}  // namespace keystrel::records
namespace keystrel::shell {
class InterfacePreferencesValue;
class Navigation;
}  // namespace keystrel::shell
namespace keystrel::sounds {
class SoundServices;
}
namespace keystrel::shell::ui {
struct AppContext;
class Frame;
class Motion;
class Palette;
class ScreenRegistry;
class ThemeController;
}  // namespace keystrel::shell::ui

namespace keystrel::host {

class DesktopHostOperations;
class MainWindow;

// What the running program is made of, built in start-up order.
struct Program {
  Program();
  ~Program();

  std::unique_ptr<platform::MonotonicClock> clock;
  std::unique_ptr<platform::SystemWallClock> wallClock;
  std::unique_ptr<platform::SystemRandom> random;
  std::unique_ptr<DesktopHostOperations> hostOperations;
  std::unique_ptr<platform::EventLoopTaskQueue> tasks;
  std::unique_ptr<platform::JsonFilePreferenceStorage> preferenceStorage;
  std::unique_ptr<platform::SqliteRecordDatabaseOpener> databaseOpener;
  std::unique_ptr<records::RecordStore> store;
  std::unique_ptr<records::RecordStorage> storage;
  std::unique_ptr<records::StoredValues> storedValues;
  std::unique_ptr<shell::InterfacePreferencesValue> preferences;
  std::unique_ptr<shell::ui::Motion> motion;
  std::unique_ptr<shell::ui::Palette> palette;
  std::unique_ptr<platform::PortalSystemAppearance> appearance;
  std::unique_ptr<shell::ui::ThemeController> theme;
  std::unique_ptr<shell::Navigation> navigation;
  std::unique_ptr<shell::ui::ScreenRegistry> screens;
  std::unique_ptr<platform::AudioOutput> audio;
  std::unique_ptr<platform::SndfileClipDecoder> clipDecoder;
  std::unique_ptr<platform::EventLoopIdleQueue> idle;
  std::unique_ptr<sounds::SoundServices> sounds;
  std::unique_ptr<shell::ui::AppContext> context;
  std::unique_ptr<MainWindow> window;
  shell::ui::Frame* frame = nullptr;  // owned by the window
  // Set once the records are loaded and the frame is built.
  std::optional<records::RecoveryOutcome> recovery;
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
