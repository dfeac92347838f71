#pragma once

#include <functional>

#include <QHash>

#include "shell/screens.h"

class QWidget;

namespace keystrel::shell::ui {

struct AppContext;

// Makes the widget of each screen; each feature adds its own.
class ScreenRegistry {
 public:
  using Builder = std::function<QWidget*(const ScreenPlace&, AppContext&)>;

  void add(ScreenId screen, Builder builder) { m_builders.insert(screen, std::move(builder)); }
  // A screen made from the context alone.
  template <typename Screen>
  void add(ScreenId screen) {
    add(screen,
        [](const ScreenPlace&, AppContext& context) -> QWidget* { return new Screen(context); });
  }
  bool has(ScreenId screen) const { return m_builders.contains(screen); }
  // None for a screen no feature has added.
  QWidget* build(const ScreenPlace& place, AppContext& context) const;

 private:
  QHash<ScreenId, Builder> m_builders;
};

}  // namespace keystrel::shell::ui
