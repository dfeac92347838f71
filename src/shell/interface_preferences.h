#pragma once

#include <optional>

#include <QObject>
#include <QString>

#include "records/json.h"
#include "records/stored_values.h"

namespace keystrel::keyboard {
struct KeyboardLayout;
}

namespace keystrel::shell {

struct InterfacePreferences {
  bool sidebarCollapsed = false;
  bool tourSeen = false;
  std::optional<QString> keyboardLayout;  // absent means the US layout

  bool operator==(const InterfacePreferences&) const = default;
};

records::Json defaultInterfacePreferences();
// Exactly the two flags, or the two flags and a known layout id; anything else is rejected
// whole, so all three settings go back to their defaults together.
std::optional<records::Json> validInterfacePreferences(const records::Json& value);
InterfacePreferences interfacePreferencesFrom(const records::Json& value);
// Merges fields into the record: fields already there keep their place, new ones come last.
records::Json mergedInterfacePreferences(const records::Json& current,
                                         const records::Json& changes);

// The interface preferences as every screen sees them.
class InterfacePreferencesValue : public QObject {
  Q_OBJECT

 public:
  explicit InterfacePreferencesValue(records::StoredValues& values, QObject* parent = nullptr);

  InterfacePreferences prefs() const;
  void update(const records::Json& changes);
  void reset();

  const keyboard::KeyboardLayout& currentLayout() const;
  void chooseLayout(const QString& layoutId);

 Q_SIGNALS:
  void changed();
  // Only when the chosen keyboard layout is a different one.
  void layoutChanged();

 private:
  records::StoredValue m_value;
  QString m_layoutId;
};

}  // namespace keystrel::shell
