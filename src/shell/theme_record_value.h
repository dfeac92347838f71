#pragma once

#include <QObject>

#include "records/typed_stored_value.h"
#include "shell/theme_record.h"

namespace keystrel::shell {

// The stored theme choice as the program sees it. A choice made holds for this run even when
// the preference storage cannot keep it.
class ThemeRecordValue : public QObject {
  Q_OBJECT

 public:
  explicit ThemeRecordValue(records::RecordAccess& records, QObject* parent = nullptr);

  ThemeChoice choice() const { return m_value.value()->choice; }
  // Stores the word, "system" included.
  void setChoice(ThemeChoice choice) { m_value.setValue({choice}); }
  // Removes the key, so the choice reads as following the system.
  void reset() { m_value.reset(); }

 Q_SIGNALS:
  void changed();

 private:
  records::TypedStoredValue<ThemeRecord> m_value;
};

}  // namespace keystrel::shell
