#include "shell/interface_preferences.h"

#include "keyboard/keyboard_layouts.h"
#include "records/storage_keys.h"

namespace keystrel::shell {

using records::Json;

Json defaultInterfacePreferences() {
  Json prefs = Json::object();
  prefs["sidebarCollapsed"] = false;
  prefs["tourSeen"] = false;
  return prefs;
}

std::optional<Json> validInterfacePreferences(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto flag = [&value](const char* name) {
    return value.contains(name) && value[name].is_boolean();
  };
  if (!flag("sidebarCollapsed") || !flag("tourSeen")) return std::nullopt;
  if (value.size() == 2) return value;
  if (value.size() == 3 && value.contains("keyboardLayout") &&
      value["keyboardLayout"].is_string() &&
      keyboard::isLayoutId(records::textOf(value["keyboardLayout"]))) {
    return value;
  }
  return std::nullopt;
}

InterfacePreferences interfacePreferencesFrom(const Json& value) {
  InterfacePreferences prefs;
  prefs.sidebarCollapsed = value.value("sidebarCollapsed", false);
  prefs.tourSeen = value.value("tourSeen", false);
  if (value.contains("keyboardLayout") && value["keyboardLayout"].is_string()) {
    prefs.keyboardLayout = records::textOf(value["keyboardLayout"]);
  }
  return prefs;
}

Json mergedInterfacePreferences(const Json& current, const Json& changes) {
  Json merged = current;
  for (auto it = changes.begin(); it != changes.end(); ++it)
    merged[it.key()] = it.value();
  return merged;
}

InterfacePreferencesValue::InterfacePreferencesValue(records::StoredValues& values, QObject* parent)
    : QObject(parent)
    , m_value(values, records::StorageKeys::interface, defaultInterfacePreferences(),
              validInterfacePreferences)
    , m_layoutId(currentLayout().id) {
  connect(&m_value, &records::StoredValue::changed, this, [this] {
    Q_EMIT changed();
    const QString layoutId = currentLayout().id;
    if (layoutId != m_layoutId) {
      m_layoutId = layoutId;
      Q_EMIT layoutChanged();
    }
  });
}

InterfacePreferences InterfacePreferencesValue::prefs() const {
  return interfacePreferencesFrom(m_value.value());
}

void InterfacePreferencesValue::update(const Json& changes) {
  m_value.setValue(mergedInterfacePreferences(m_value.value(), changes));
}

void InterfacePreferencesValue::reset() {
  m_value.reset();
}

const keyboard::KeyboardLayout& InterfacePreferencesValue::currentLayout() const {
  return keyboard::layoutById(prefs().keyboardLayout);
}

void InterfacePreferencesValue::chooseLayout(const QString& layoutId) {
  update(Json{{"keyboardLayout", layoutId.toStdString()}});
}

}  // namespace keystrel::shell
