#include "host/startup.h"

#include <QApplication>
#include <QDeadlineTimer>

#include "host/app_identity.h"
#include "host/host_operations.h"
#include "host/main_window.h"
#include "host/screens.h"
#include "keyboard/keyboard_layouts.h"
#include "platform/audio_output.h"
#include "platform/data_area.h"
#include "platform/event_loop_idle_queue.h"
#include "platform/event_loop_task_queue.h"
#include "platform/json_file_preference_storage.h"
#include "platform/monotonic_clock.h"
#include "platform/portal_system_appearance.h"
#include "platform/sndfile_clip_decoder.h"
#include "platform/sqlite_record_database.h"
#include "platform/system_random.h"
#include "platform/system_wall_clock.h"
#include "records/record_loading.h"
#include "records/record_storage.h"
#include "records/record_store.h"
#include "records/stored_values.h"
#include "shell/interface_preferences.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/fonts.h"
#include "shell/ui/frame.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "shell/ui/recovery_notice_dialog.h"
#include "shell/ui/screen_registry.h"
#include "shell/ui/theme_controller.h"
#include "shell/ui/top_bar.h"
#include "shell/ui/window_palette.h"
#include "sounds/sound_services.h"
#include "sounds/ui/click_sounds.h"
#include "typing/ui/test_settings_dialog.h"

namespace keystrel::host {
namespace {

constexpr int kExitWaitMs = 3000;

void loadAndBuildFrame(Program& program);

// Everything below the window again: the frame goes, the records are read anew, and the
// learner starts from Home.
void startAgain(Program& program) {
  program.window->setContent(nullptr);
  program.frame = nullptr;
  program.storedValues->forgetStoredValues();
  program.navigation->navigate(shell::ScreenId::Home);
  loadAndBuildFrame(program);
}

void loadAndBuildFrame(Program& program) {
  Program* running = &program;
  records::loadRecords(
      {*program.databaseOpener, program.preferenceStorage.get(), *program.store,
       *program.wallClock},
      [running](records::RecoveryOutcome outcome) {
        running->recovery = outcome;
        running->storedValues->forgetStoredValues();
        running->frame = new shell::ui::Frame(*running->context, *running->screens);
        running->window->setContent(running->frame);
        QObject::connect(running->frame->topBar(), &shell::ui::TopBar::practiceSettingsRequested,
                         running->frame, [running] {
                           typing::ui::TestSettingsDialog::openOver(running->window.get(),
                                                                    *running->context);
                         });
        shell::ui::showRecoveryNotice(running->window.get(), outcome, *running->palette,
                                      *running->motion);
      });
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
  Program& p = *program;
  const QString dataArea = platform::dataAreaPath();
  p.clock = std::make_unique<platform::MonotonicClock>();
  p.wallClock = std::make_unique<platform::SystemWallClock>();
  p.random = std::make_unique<platform::SystemRandom>();
  p.hostOperations = std::make_unique<DesktopHostOperations>();
  p.tasks = std::make_unique<platform::EventLoopTaskQueue>();
  p.preferenceStorage = std::make_unique<platform::JsonFilePreferenceStorage>(
      platform::JsonFilePreferenceStorage::filePath(dataArea));
  p.databaseOpener = std::make_unique<platform::SqliteRecordDatabaseOpener>(dataArea);
  p.store = std::make_unique<records::RecordStore>(*p.tasks);
  p.storage = std::make_unique<records::RecordStorage>(*p.store, p.preferenceStorage.get());
  p.storedValues = std::make_unique<records::StoredValues>(*p.storage);
  p.preferences = std::make_unique<shell::InterfacePreferencesValue>(*p.storedValues);
  p.motion = std::make_unique<shell::ui::Motion>();
  p.palette = std::make_unique<shell::ui::Palette>();
  p.appearance = std::make_unique<platform::PortalSystemAppearance>();
  // The stored theme is applied before anything is drawn.
  p.theme = std::make_unique<shell::ui::ThemeController>(*p.storage, *p.appearance, *p.palette,
                                                         *p.motion);
  p.navigation = std::make_unique<shell::Navigation>();
  p.screens = std::make_unique<shell::ui::ScreenRegistry>(coreScreens());
  p.audio = std::make_unique<platform::AudioOutput>();
  p.clipDecoder = std::make_unique<platform::SndfileClipDecoder>();
  p.idle = std::make_unique<platform::EventLoopIdleQueue>();
  p.sounds = std::make_unique<sounds::SoundServices>(*p.audio, *p.clipDecoder, *p.idle, *p.random);
  p.context = std::make_unique<shell::ui::AppContext>(shell::ui::AppContext{
      *p.store, *p.storage, *p.storedValues, *p.preferences, *p.theme, *p.palette, *p.motion,
      *p.navigation, *p.clock, *p.wallClock, *p.random, *p.hostOperations, *p.sounds, nullptr});
  Program* running = program.get();
  p.context->startAgain = [running] { QTimer::singleShot(0, [running] { startAgain(*running); }); };

  p.window = std::make_unique<MainWindow>();
  shell::ui::keepWindowPaletteInStep(*p.window, *p.palette);
  p.window->show();
  p.window->activateWindow();
  if (!p.window->isVisible() || !p.window->windowHandle()) return nullptr;
  sounds::ui::installClickSounds(*p.window, *p.context);

  // Meanwhile the window shows only its background.
  loadAndBuildFrame(p);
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
