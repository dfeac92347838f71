#pragma once

#include <functional>

#include <QHash>

#include "shell/screens.h"

class QWidget;

namespace keystrel::shell::ui {

struct AppContext;

// Makes the widget of each screen. Screens not made here yet show their label and
// description.
class ScreenRegistry {
 public:
  using Builder = std::function<QWidget*(const ScreenPlace&, AppContext&)>;

  void add(ScreenId screen, Builder builder) { m_builders.insert(screen, std::move(builder)); }
  QWidget* build(const ScreenPlace& place, AppContext& context) const;

 private:
  QHash<ScreenId, Builder> m_builders;
};

}  // namespace keystrel::shell::ui
