#include "host/startup.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPalette>

#include "host/app_identity.h"
#include "host/main_window.h"
#include "keyboard/keyboard_layouts.h"
#include "platform/data_area.h"
#include "platform/event_loop_task_queue.h"
#include "platform/json_file_preference_storage.h"
#include "platform/monotonic_clock.h"
#include "platform/sqlite_record_database.h"
#include "platform/system_wall_clock.h"
#include "records/record_loading.h"
#include "records/record_storage.h"
#include "records/record_store.h"
#include "records/stored_values.h"
#include "shell/ui/colour.h"
#include "shell/ui/fonts.h"
#include "shell/ui/motion.h"
#include "typing/ui/fixed_text_view.h"
#include "typing/ui/typing_area_style.h"

namespace keystrel::host {
namespace {

constexpr int kExitWaitMs = 3000;

void applyPalette(QWidget& window, shell::ResolvedTheme theme) {
  using shell::ColourRole;
  using shell::ui::paletteQColor;
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, paletteQColor(ColourRole::Background, theme));
  palette.setColor(QPalette::WindowText, paletteQColor(ColourRole::Foreground, theme));
  palette.setColor(QPalette::Text, paletteQColor(ColourRole::Foreground, theme));
  palette.setColor(QPalette::Button, paletteQColor(ColourRole::Card, theme));
  palette.setColor(QPalette::ButtonText, paletteQColor(ColourRole::Foreground, theme));
  palette.setColor(QPalette::Highlight, paletteQColor(ColourRole::Primary, theme));
  window.setPalette(palette);
}

void showContent(Program& program, shell::ResolvedTheme theme) {
  program.window->setContent(new typing::ui::FixedTextView(*program.clock, *program.motion,
                                                           typing::ui::typingAreaStyle(theme)));
}

}  // namespace

Program::Program() = default;
Program::~Program() = default;

void setApplicationIdentity() {
  QCoreApplication::setApplicationName(kIdentifier);
  QCoreApplication::setApplicationVersion(kVersion);
  QCoreApplication::setOrganizationName(QString());
  QGuiApplication::setApplicationDisplayName(kProductName);
}

std::unique_ptr<Program> openProgram() {
  // An inconsistent layout table is a programming error that must stop the start.
  keyboard::keyboardLayouts();
  shell::ui::registerEmbeddedFonts();
  QApplication::setFont(shell::ui::interfaceFont(16));

  auto program = std::make_unique<Program>();
  const QString dataArea = platform::dataAreaPath();
  program->clock = std::make_unique<platform::MonotonicClock>();
  program->wallClock = std::make_unique<platform::SystemWallClock>();
  program->tasks = std::make_unique<platform::EventLoopTaskQueue>();
  program->preferences = std::make_unique<platform::JsonFilePreferenceStorage>(
      platform::JsonFilePreferenceStorage::filePath(dataArea));
  program->databaseOpener = std::make_unique<platform::SqliteRecordDatabaseOpener>(dataArea);
  program->store = std::make_unique<records::RecordStore>(*program->tasks);
  program->storage =
      std::make_unique<records::RecordStorage>(*program->store, program->preferences.get());
  program->storedValues = std::make_unique<records::StoredValues>(*program->storage);
  program->motion = std::make_unique<shell::ui::Motion>();
  program->window = std::make_unique<MainWindow>();

  // The light palette until the theme settings arrive.
  const shell::ResolvedTheme theme = shell::ResolvedTheme::Light;
  applyPalette(*program->window, theme);
  program->window->show();
  program->window->activateWindow();
  if (!program->window->isVisible() || !program->window->windowHandle()) return nullptr;

  // Meanwhile the window shows only its background.
  Program* running = program.get();
  records::loadRecords(
      {*program->databaseOpener, program->preferences.get(), *program->store, *program->wallClock},
      [running, theme](records::RecoveryOutcome outcome) {
        running->recovery = outcome;
        showContent(*running, theme);
      });
  return program;
}

void waitForRecordsBeforeExit(Program& program) {
  bool done = false;
  program.store->waitForWrites([&done] { done = true; });
  const QDeadlineTimer deadline(kExitWaitMs);
  while (!done && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
}

}  // namespace keystrel::host
