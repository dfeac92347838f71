/*
 * Assembles the services behind the interface from in-memory fakes and real objects, and gathers
 * them in one context to hand to screens. The record store and its storage come from the base,
 * which is built first. The members follow in the order they need each other, since later ones are
 * given earlier ones to work with. Tests then steer the fakes directly, and what they do shows
 * through the context.
 */
#pragma once

#include <memory>

#include "progress/backup_sections.h"
#include "records/backups.h"
#include "records/clear_everything.h"
#include "records/record_access.h"
#include "records/record_storage.h"
#include "records/record_store.h"
#include "records/stored_values.h"
#include "records/ui/data_services.h"
#include "shell/interface_preferences.h"
#include "shell/navigation.h"
#include "shell/system_appearance.h"
#include "shell/ui/app_context.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_controller.h"
#include "sounds/sound_services.h"
#include "support/fake_clip_decoder.h"
#include "support/fake_file_chooser.h"
#include "support/fake_host_operations.h"
#include "support/fake_record_database.h"
#include "support/fake_sound_output.h"
#include "support/fixed_wall_clock.h"
#include "support/manual_clock.h"
#include "support/manual_frame_clock.h"
#include "support/manual_idle_queue.h"
#include "support/manual_timers.h"
#include "support/memory_backup_folder.h"
#include "support/memory_preference_storage.h"
#include "support/memory_records.h"
#include "support/sequence_random.h"

namespace keystrel::testing {

class FakeAppearance final : public shell::SystemAppearance {
 public:
  bool dark = false;
  // Reduced motion is the default here, so a test that wants movement has to turn it off.
  bool reduced = true;
  bool prefersDark() const override { return dark; }
  bool prefersReducedMotion() const override { return reduced; }
  void change(bool toDark) {
    // Set before the signal, so a listener that asks again gets the new value. Assigning `dark`
    // directly tells no one.
    dark = toDark;
    Q_EMIT changed();
  }
};

// Every service a screen may use, with storage in memory and time under the test's control.
struct ShellServices : MemoryRecords {
  shell::InterfacePreferencesValue preferences{records};
  ManualFrameClock frames;  // animations move only when a test ticks
  shell::ui::Motion motion{frames};
  shell::ui::Palette palette;
  FakeAppearance appearance;
  shell::ui::ThemeController theme{records, appearance, palette, motion};
  shell::Navigation navigation;
  ManualClock clock;
  // Shares the clock above. Advancing the timers moves that clock and runs what falls due, while
  // advancing the clock alone runs nothing. The wall clock follows neither.
  ManualTimers timers{clock};
  FixedWallClock wallClock;
  // One sequence serves the sounds, the backups and the context, so a number drawn by one changes
  // what the next receives.
  SequenceRandom random{{1, 2, 3, 4}};
  FakeHostOperations host;
  FakeSoundOutput audio;
  FakeClipDecoder clipDecoder;
  ManualIdleQueue idle;
  sounds::SoundServices sounds{audio, clipDecoder, idle, random,
                               [](const QString& file) { return file.toUtf8(); }};
  int startAgainCount = 0;
  MemoryBackupFolder downloads;
  records::Backups backups{store,     storedValues, progress::backupSections(), downloads,
                           wallClock, random,       QStringLiteral("0.1.0")};
  FakeFileChooser fileChooser;
  int clearedEverything = 0;
  // Clearing everything as the program does it, the host's erase answered by the fake host.
  records::ui::DataServices data{
      backups, fileChooser, [this] {
        // Counted before the work starts, so the count shows that clearing was asked for, not that
        // it succeeded. The host's part answers with `host.succeeds`, which a test can turn off.
        ++clearedEverything;
        records::clearEverything({&preferenceStorage, store, storedValues,
                                  [this] { theme.resetTheme(); },
                                  [this] { return host.clearBrowsingData(); }});
      }};
  // Comes last because it draws on nearly everything above; a new service it needs must be
  // declared before it.
  shell::ui::AppContext context{records,
                                preferences,
                                theme,
                                palette,
                                motion,
                                navigation,
                                clock,
                                timers,
                                wallClock,
                                random,
                                host,
                                sounds,
                                [this] { ++startAgainCount; },
                                data};
};

}  // namespace keystrel::testing
