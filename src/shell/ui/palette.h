#pragma once

#include <array>

#include <QColor>
#include <QObject>

#include "keyboard/finger.h"
#include "shell/palette_roles.h"

namespace keystrel::shell::ui {

// One table of the palette converted for the theme in use.
template <typename Key, std::size_t N>
class ConvertedColours {
 public:
  void convert(ResolvedTheme theme);
  QColor operator[](Key key) const { return m_colours[static_cast<std::size_t>(key)]; }

 private:
  std::array<QColor, N> m_colours;
};

// The colours of the theme in use, converted once per theme: theme roles, finger colours and
// typing marks. Every widget paints with roles from here and repaints when `changed` says the
// theme switched.
class Palette : public QObject {
  Q_OBJECT

 public:
  explicit Palette(ResolvedTheme theme = ResolvedTheme::Light, QObject* parent = nullptr);

  ResolvedTheme theme() const { return m_theme; }
  QColor color(ColourRole role) const { return m_roles[role]; }
  QColor color(keyboard::Finger finger) const { return m_fingers[finger]; }
  QColor color(MarkRole mark) const { return m_marks[mark]; }
  void setTheme(ResolvedTheme theme);

 Q_SIGNALS:
  void changed();

 private:
  void convert();

  ResolvedTheme m_theme;
  ConvertedColours<ColourRole, kColourRoleCount> m_roles;
  ConvertedColours<keyboard::Finger, keyboard::kFingers.size()> m_fingers;
  ConvertedColours<MarkRole, kMarkRoleCount> m_marks;
};

}  // namespace keystrel::shell::ui
