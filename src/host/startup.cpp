/*
 * Builds the running program, loads its records and lets pending writes finish at exit.
 * openProgram makes the services, the window and the context in that order, shows the empty window
 * and then starts the load, whose callback builds the frame. A restart asked for through the
 * context goes back through the same load, keeping the services and the window and replacing only
 * the frame. The callbacks hold references to the Program, so it must stay alive and at the same
 * address while they can still run.
 */
#include "host/startup.h"

#include <QApplication>
#include <QDeadlineTimer>

#include "home/ui/guided_tour.h"
#include "host/app_identity.h"
#include "host/host_operations.h"
#include "host/main_window.h"
#include "host/screens.h"
#include "keyboard/keyboard_layouts.h"
#include "keyboard/ui/keyboard_chooser_tab.h"
#include "platform/audio_output.h"
#include "platform/data_area.h"
#include "platform/downloads_folder.h"
#include "platform/event_loop_idle_queue.h"
#include "platform/event_loop_task_queue.h"
#include "platform/event_loop_timers.h"
#include "platform/json_file_preference_storage.h"
#include "platform/monotonic_clock.h"
#include "platform/portal_system_appearance.h"
#include "platform/sndfile_clip_decoder.h"
#include "platform/sqlite_record_database.h"
#include "platform/system_random.h"
#include "platform/system_wall_clock.h"
#include "progress/backup_sections.h"
#include "records/backups.h"
#include "records/clear_everything.h"
#include "records/record_access.h"
#include "records/record_loading.h"
#include "records/record_storage.h"
#include "records/record_store.h"
#include "records/stored_values.h"
#include "records/ui/data_services.h"
#include "records/ui/system_file_chooser.h"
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

// Every service of the program, each made once, in start-up order.
struct ProgramParts {
  explicit ProgramParts(const QString& dataArea)
      : preferenceStorage(platform::JsonFilePreferenceStorage::filePath(dataArea))
      , databaseOpener(dataArea) {}

  // Members are constructed in the order they are declared and destroyed in reverse. Many take
  // references to earlier ones, such as storage to store and store to tasks, so a new member must
  // come after everything it uses.
  platform::MonotonicClock clock;
  platform::EventLoopTimers timers;
  platform::SystemWallClock wallClock;
  platform::SystemRandom random;
  DesktopHostOperations hostOperations;
  platform::EventLoopTaskQueue tasks;
  platform::JsonFilePreferenceStorage preferenceStorage;
  platform::SqliteRecordDatabaseOpener databaseOpener;
  records::RecordStore store{tasks};
  records::RecordStorage storage{store, &preferenceStorage};
  records::StoredValues storedValues{storage};
  records::RecordAccess records{store, storedValues};
  shell::InterfacePreferencesValue preferences{records};
  shell::ui::Motion motion;
  shell::ui::Palette palette;
  platform::PortalSystemAppearance appearance;
  // The stored theme is applied before anything is drawn.
  shell::ui::ThemeController theme{records, appearance, palette, motion};
  shell::Navigation navigation;
  shell::ui::ScreenRegistry screens = allScreens();
  platform::AudioOutput audio;
  platform::SndfileClipDecoder clipDecoder;
  platform::EventLoopIdleQueue idle;
  sounds::SoundServices sounds{audio, clipDecoder, idle, random};
  platform::DownloadsFolder downloads;
  records::Backups backups{store,  storedValues, progress::backupSections(), downloads, wallClock,
                           random, kVersion};
  records::ui::SystemFileChooser fileChooser;
  // The lambda captures this, so the object must not be copied or moved once built; openProgram
  // keeps it behind a pointer. The theme reset and the folder erasing are passed as callbacks for
  // clearEverything to run.
  records::ui::DataServices data{
      backups, fileChooser, [this] {
        records::clearEverything({&preferenceStorage, store, storedValues,
                                  [this] { theme.resetTheme(); },
                                  [this] { return hostOperations.clearBrowsingData(); }});
      }};
};

namespace {

constexpr int kExitWaitMs = 3000;

void loadAndBuildFrame(Program& program);

// Everything below the window again: the frame goes, the records are read anew once the
// writes still pending are in, and the learner starts from Home.
void startAgain(Program& program) {
  program.window->setContent(nullptr);
  // setContent has just deleted the frame, so this pointer would dangle until the next load sets
  // it.
  program.frame = nullptr;
  // Done while there is no frame, so the next one is built with Home already the current screen.
  program.parts->navigation.navigate(shell::ScreenId::Home);
  program.parts->store.waitForWrites([&program] { loadAndBuildFrame(program); });
}

// Used for the first start and for each restart. The frame is made inside the callback, so until
// the records are in, the window has no content.
void loadAndBuildFrame(Program& program) {
  ProgramParts& parts = *program.parts;
  records::loadRecords(
      {parts.databaseOpener, &parts.preferenceStorage, parts.store, parts.wallClock},
      [&program](records::RecoveryOutcome outcome) {
        program.recovery = outcome;
        // Comes before the new frame, so that its widgets do not start from values kept from
        // before this load.
        program.parts->storedValues.forgetStoredValues();
        program.frame = new shell::ui::Frame(*program.context, program.parts->screens);
        // Adding the frame to the window's layout makes the window its parent and owner, which is
        // why program.frame is a plain pointer.
        program.window->setContent(program.frame);
        program.frame->setEdgeTab(new keyboard::ui::KeyboardChooserTab(*program.context));
        // The frame is the context object, so the connection ends with it and each rebuilt frame
        // gets its own.
        QObject::connect(program.frame->topBar(), &shell::ui::TopBar::practiceSettingsRequested,
                         program.frame, [&program] {
                           typing::ui::TestSettingsDialog::openOver(program.window.get(),
                                                                    *program.context);
                         });
        // Over the window rather than the frame: its state lasts the whole run.
        if (!program.window->findChild<home::ui::GuidedTour*>())
          new home::ui::GuidedTour(*program.window, *program.context);
        // The notice appears at most once per run: a restart updates program.recovery but does not
        // open the dialog again.
        if (!program.recoveryNoticeShown && outcome != records::RecoveryOutcome::None) {
          program.recoveryNoticeShown = true;
          shell::ui::showRecoveryNotice(program.window.get(), outcome, program.parts->palette,
                                        program.parts->motion);
        }
      });
}

}  // namespace

// Defined here rather than in the header because a unique_ptr needs the complete type of what it
// deletes.
Program::Program() = default;
Program::~Program() = default;

// Qt's per-application paths are made from these names, so this must run before such a path is
// asked for. The empty organization name adds no folder level above the identifier.
void setApplicationIdentity() {
  QCoreApplication::setApplicationName(kIdentifier);
  QCoreApplication::setApplicationVersion(kVersion);
  QCoreApplication::setOrganizationName(QString());
  QGuiApplication::setApplicationDisplayName(kProductName);
}

std::unique_ptr<Program> openProgram() {
  // An inconsistent layout table is a programming error that must stop the start.
  keyboard::keyboardLayouts();
  // The embedded fonts are registered before the default font is set, and both come before the
  // first widget is created.
  shell::ui::registerEmbeddedFonts();
  QApplication::setFont(
      shell::ui::fontAtSize(shell::ui::TextFamily::Interface, shell::ui::kBaseTextPx));

  auto program = std::make_unique<Program>();
  Program& p = *program;
  p.parts = std::make_unique<ProgramParts>(platform::dataAreaPath());
  ProgramParts& parts = *p.parts;
  p.window = std::make_unique<MainWindow>();
  // The restart callback captures the Program itself, not the local unique_ptr, so it still works
  // after the pointer is returned. With the window as the timer's context, a restart still waiting
  // is dropped if the window goes first.
  p.context = std::make_unique<shell::ui::AppContext>(shell::ui::AppContext{
      parts.records, parts.preferences, parts.theme, parts.palette, parts.motion, parts.navigation,
      parts.clock, parts.timers, parts.wallClock, parts.random, parts.hostOperations, parts.sounds,
      [&p] {
        // Not from inside the error view that asks for it: that view is about to go.
        QTimer::singleShot(0, p.window.get(), [&p] { startAgain(p); });
      },
      parts.data});

  // Linked before show() because MainWindow paints its background from the widget's palette.
  shell::ui::keepWindowPaletteInStep(*p.window, parts.palette);
  p.window->show();
  p.window->activateWindow();
  // Returning here destroys the partly built Program before any record is loaded; main then
  // reports the failure and ends.
  if (!p.window->isVisible() || !p.window->windowHandle()) return nullptr;
  sounds::ui::installClickSounds(*p.window, *p.context);

  // Meanwhile the window shows only its background.
  loadAndBuildFrame(p);
  return program;
}

// The main event loop has already ended, so events are processed by hand to let the store's work
// and its callback run. The loop stops when the callback sets done or after 3000 ms, whichever
// comes first, so a stuck write cannot keep the program open.
void waitForRecordsBeforeExit(Program& program) {
  bool done = false;
  program.parts->store.waitForWrites([&done] { done = true; });
  const QDeadlineTimer deadline(kExitWaitMs);
  while (!done && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
}

}  // namespace keystrel::host
