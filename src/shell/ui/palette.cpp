/*
 * Fills the colour tables for one theme, at construction and on each actual switch, so that
 * lookups only read an array.
 */
#include "shell/ui/palette.h"

#include "shell/ui/colour.h"

namespace keystrel::shell::ui {

// Indexes are cast to keys, so the table covers the key values 0 to N - 1.
template <typename Key, std::size_t N>
void ConvertedColours<Key, N>::convert(ResolvedTheme theme) {
  for (std::size_t i = 0; i < N; ++i)
    m_colours[i] = toQColor(paletteColour(static_cast<Key>(i), theme));
}

Palette::Palette(ResolvedTheme theme, QObject* parent) : QObject(parent), m_theme(theme) {
  convert();
}

void Palette::setTheme(ResolvedTheme theme) {
  if (theme == m_theme) return;
  m_theme = theme;
  convert();
  // Sent after the conversion, so listeners already read the new colours.
  Q_EMIT changed();
}

void Palette::convert() {
  m_roles.convert(m_theme);
  m_fingers.convert(m_theme);
  m_marks.convert(m_theme);
}

}  // namespace keystrel::shell::ui
