/*
 * Reads the interface preferences from stored JSON, writes them back, and offers them as an object
 * that signals changes. Reading checks the whole record before taking any field, and falls back to
 * defaults if it fails. Edits go through update to m_value, whose changed signal is passed on and
 * compared with the last known layout id.
 */
#include "shell/interface_preferences.h"

#include <nlohmann/json.hpp>

#include "keyboard/keyboard_layouts.h"
#include "records/storage_keys.h"
#include "records/stored_codec.h"

namespace keystrel::shell {

using records::Json;

namespace {

const QString kSidebarCollapsed = QStringLiteral("sidebarCollapsed");
const QString kTourSeen = QStringLiteral("tourSeen");
const QString kKeyboardLayout = QStringLiteral("keyboardLayout");

bool isValid(const Json& value) {
  if (!value.is_object()) return false;
  // The contains test comes first because reading an absent key from a constant JSON object is not
  // allowed.
  const auto flag = [&value](const char* name) {
    return value.contains(name) && value[name].is_boolean();
  };
  if (!flag("sidebarCollapsed") || !flag("tourSeen")) return false;
  if (value.size() == 2) return true;
  // The size shuts out unknown fields: both flags plus some other key also make three, but then
  // keyboardLayout is absent and the record fails.
  return value.size() == 3 && value.contains("keyboardLayout") &&
         value["keyboardLayout"].is_string() &&
         keyboard::isLayoutId(records::textOf(value["keyboardLayout"]));
}

}  // namespace

QString InterfacePreferences::storageKey() {
  return records::StorageKeys::interface;
}

InterfacePreferences InterfacePreferences::normalise(const Json& stored) {
  InterfacePreferences prefs;
  if (!isValid(stored)) return prefs;
  prefs.sidebarCollapsed = stored["sidebarCollapsed"].get<bool>();
  prefs.tourSeen = stored["tourSeen"].get<bool>();
  if (stored.contains("keyboardLayout")) {
    prefs.keyboardLayout = records::textOf(stored["keyboardLayout"]);
  }
  for (auto it = stored.begin(); it != stored.end(); ++it)
    prefs.storedOrder.append(QString::fromStdString(it.key()));
  return prefs;
}

// Fields go out in their stored order, then those not yet stored. With an empty storedOrder that
// is sidebarCollapsed, tourSeen, keyboardLayout. An unset layout is left out altogether, because
// isValid accepts only a string there.
Json InterfacePreferences::toJson() const {
  QStringList order = storedOrder;
  for (const QString& field : {kSidebarCollapsed, kTourSeen, kKeyboardLayout}) {
    if (!order.contains(field)) order.append(field);
  }
  Json record = Json::object();
  for (const QString& field : std::as_const(order)) {
    if (field == kSidebarCollapsed) {
      record["sidebarCollapsed"] = sidebarCollapsed;
    } else if (field == kTourSeen) {
      record["tourSeen"] = tourSeen;
    } else if (field == kKeyboardLayout && keyboardLayout) {
      record["keyboardLayout"] = keyboardLayout->toStdString();
    }
  }
  return record;
}

// m_layoutId is filled by reading m_value through currentLayout, so m_value must stay declared
// before it in the class.
InterfacePreferencesValue::InterfacePreferencesValue(records::RecordAccess& records,
                                                     QObject* parent)
    : QObject(parent), m_value(records), m_layoutId(currentLayout().id) {
  connect(&m_value, &records::StoredValue::changed, this, [this] {
    Q_EMIT changed();
    // Compares resolved layouts, not stored fields: going from no layout to the US one by name
    // emits only changed().
    const QString layoutId = currentLayout().id;
    if (layoutId != m_layoutId) {
      m_layoutId = layoutId;
      Q_EMIT layoutChanged();
    }
  });
}

InterfacePreferences InterfacePreferencesValue::prefs() const {
  return *m_value.value();
}

void InterfacePreferencesValue::update(
    const std::function<InterfacePreferences(InterfacePreferences)>& change) {
  m_value.update(change);
}

void InterfacePreferencesValue::reset() {
  m_value.reset();
}

const keyboard::KeyboardLayout& InterfacePreferencesValue::currentLayout() const {
  return keyboard::layoutById(prefs().keyboardLayout);
}

// The id must be one that isLayoutId accepts, as normalise rejects a record holding any other.
void InterfacePreferencesValue::chooseLayout(const QString& layoutId) {
  update([&layoutId](InterfacePreferences prefs) {
    prefs.keyboardLayout = layoutId;
    return prefs;
  });
}

}  // namespace keystrel::shell

// Stands outside keystrel::shell because an explicit instantiation must be in a namespace that
// encloses the template.
template struct keystrel::records::StoredCodec<keystrel::shell::InterfacePreferences>;
