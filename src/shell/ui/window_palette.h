#pragma once

class QWidget;

namespace keystrel::shell::ui {

class Palette;

// Gives the window's Qt palette the theme's colours, now and at every theme change, so what
// Qt draws by itself (the window's background, text cursors) matches what we paint.
void keepWindowPaletteInStep(QWidget& window, const Palette& palette);

}  // namespace keystrel::shell::ui
