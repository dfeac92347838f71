#pragma once

#include <array>

#include <QColor>
#include <QObject>

#include "shell/palette_roles.h"

namespace keystrel::shell::ui {

// The colours of the theme in use, converted once per theme. Every widget paints with roles
// from here and repaints when `changed` says the theme switched.
class Palette : public QObject {
  Q_OBJECT

 public:
  explicit Palette(ResolvedTheme theme = ResolvedTheme::Light, QObject* parent = nullptr);

  ResolvedTheme theme() const { return m_theme; }
  bool isDark() const { return m_theme == ResolvedTheme::Dark; }
  QColor color(ColourRole role) const { return m_colours[static_cast<int>(role)]; }
  void setTheme(ResolvedTheme theme);

 Q_SIGNALS:
  void changed();

 private:
  ResolvedTheme m_theme;
  std::array<QColor, static_cast<int>(ColourRole::Count)> m_colours;
};

}  // namespace keystrel::shell::ui
