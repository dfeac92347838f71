#pragma once

class QWidget;

namespace keystrel::shell::ui {

// Windows at most this high get tighter page padding and smaller typing text.
inline constexpr int kCompactWindowHeight = 1000;

// Whether the window holding `widget` is a compact one; false before it has a window.
bool isCompactWindow(const QWidget* widget);

}  // namespace keystrel::shell::ui
