#include "shell/ui/palette.h"

#include "shell/ui/colour.h"

namespace keystrel::shell::ui {

Palette::Palette(ResolvedTheme theme, QObject* parent) : QObject(parent), m_theme(theme) {
  for (int i = 0; i < static_cast<int>(ColourRole::Count); ++i) {
    m_colours[i] = paletteQColor(static_cast<ColourRole>(i), theme);
  }
}

void Palette::setTheme(ResolvedTheme theme) {
  if (theme == m_theme) return;
  m_theme = theme;
  for (int i = 0; i < static_cast<int>(ColourRole::Count); ++i) {
    m_colours[i] = paletteQColor(static_cast<ColourRole>(i), theme);
  }
  Q_EMIT changed();
}

}  // namespace keystrel::shell::ui
