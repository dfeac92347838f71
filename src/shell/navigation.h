#pragma once

#include <QObject>

#include "shell/screens.h"

namespace keystrel::shell {

// Which screen is showing. There is no history of places: screens offer their own links.
class Navigation : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  const ScreenPlace& place() const { return m_place; }
  void navigate(const ScreenPlace& place);
  void navigate(ScreenId screen) { navigate(ScreenPlace{screen, {}, {}}); }

 Q_SIGNALS:
  // `fresh` when the screen key changed, so the screen is shown anew.
  void placeChanged(const keystrel::shell::ScreenPlace& place, bool fresh);

 private:
  ScreenPlace m_place;
};

}  // namespace keystrel::shell
