/*
 * Wraps the typed stored theme value and passes its change signal on as its own.
 */
#include "shell/theme_record_value.h"

namespace keystrel::shell {

ThemeRecordValue::ThemeRecordValue(records::RecordAccess& records, QObject* parent)
    : QObject(parent), m_value(records) {
  connect(&m_value, &records::StoredValue::changed, this, &ThemeRecordValue::changed);
}

}  // namespace keystrel::shell
