#pragma once

#include <functional>

namespace keystrel::records {
class Backups;
}

namespace keystrel::records::ui {

class BackupFileChooser;

// What the data panel needs beyond the records themselves: the backups, the file chooser
// for importing one, and clearing everything.
struct DataServices {
  Backups& backups;
  BackupFileChooser& chooser;
  // Clears every record and preference and erases the data area; tells no one.
  std::function<void()> clearEverything;
};

}  // namespace keystrel::records::ui
