#pragma once

#include <functional>

namespace keystrel::core {
class Clock;
class RandomSource;
class Timers;
class WallClock;
}  // namespace keystrel::core
namespace keystrel::records {
class RecordAccess;
}  // namespace keystrel::records
namespace keystrel::records::ui {
struct DataServices;
}
namespace keystrel::sounds {
class SoundServices;
}
namespace keystrel::shell {
class HostOperations;
class InterfacePreferencesValue;
class Navigation;
}  // namespace keystrel::shell

namespace keystrel::shell::ui {

class Motion;
class Palette;
class ThemeController;

// Everything a screen may use, handed to it when it is made: no globals, so a test can
// build any screen on its own.
struct AppContext {
  records::RecordAccess& records;
  InterfacePreferencesValue& preferences;
  ThemeController& theme;
  Palette& palette;
  Motion& motion;
  Navigation& navigation;
  const core::Clock& clock;
  core::Timers& timers;
  const core::WallClock& wallClock;
  core::RandomSource& random;
  HostOperations& host;
  sounds::SoundServices& sounds;
  // Rebuilds the whole interface and loads the records again (the error view's way out).
  std::function<void()> startAgain;
  // Backups and clearing everything, for the data panel.
  records::ui::DataServices& data;
};

}  // namespace keystrel::shell::ui
