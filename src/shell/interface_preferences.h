#pragma once

#include <memory>
#include <optional>

#include <QObject>
#include <QString>
#include <QStringList>

#include "records/json.h"
#include "records/typed_stored_value.h"

namespace keystrel::keyboard {
struct KeyboardLayout;
}

namespace keystrel::shell {

// The record `keystrel-interface`.
struct InterfacePreferences {
  bool sidebarCollapsed = false;
  bool tourSeen = false;
  std::optional<QString> keyboardLayout;  // absent means the US layout
  // The order the fields were stored in: a change keeps it and adds new fields last.
  QStringList storedOrder;

  static QString storageKey();
  // Exactly the two flags, or the two flags and a known layout id; anything else is rejected
  // whole, so all three settings go back to their defaults together.
  static InterfacePreferences normalise(const records::Json& stored);
  records::Json toJson() const;

  // The settings alone; where the fields stood does not make a different record.
  bool operator==(const InterfacePreferences& other) const {
    return sidebarCollapsed == other.sidebarCollapsed && tourSeen == other.tourSeen &&
           keyboardLayout == other.keyboardLayout;
  }
};

// The interface preferences as every screen sees them.
class InterfacePreferencesValue : public QObject {
  Q_OBJECT

 public:
  explicit InterfacePreferencesValue(records::RecordAccess& records, QObject* parent = nullptr);

  InterfacePreferences prefs() const;
  void update(const std::function<InterfacePreferences(InterfacePreferences)>& change);
  void reset();

  const keyboard::KeyboardLayout& currentLayout() const;
  void chooseLayout(const QString& layoutId);

 Q_SIGNALS:
  void changed();
  // Only when the chosen keyboard layout is a different one.
  void layoutChanged();

 private:
  records::TypedStoredValue<InterfacePreferences> m_value;
  QString m_layoutId;
};

}  // namespace keystrel::shell
