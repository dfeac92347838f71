/*
 * Copies theme colours into a window's Qt palette, once straight away and again through the
 * callback handed to repaintOnThemeChange. That callback holds both arguments by reference, so
 * window and palette must still exist whenever it runs.
 */
#include "shell/ui/window_palette.h"

#include <QPalette>
#include <QWidget>

#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::shell::ui {
namespace {

void applyColours(QWidget& window, const Palette& palette) {
  // Starting from the window's current palette keeps the roles not set below as they were.
  QPalette colours = window.palette();
  colours.setColor(QPalette::Window, palette.color(ColourRole::Background));
  colours.setColor(QPalette::Base, palette.color(ColourRole::Background));
  colours.setColor(QPalette::WindowText, palette.color(ColourRole::Foreground));
  colours.setColor(QPalette::Text, palette.color(ColourRole::Foreground));
  colours.setColor(QPalette::Highlight, palette.color(ColourRole::Primary));
  window.setPalette(colours);
}

}  // namespace

void keepWindowPaletteInStep(QWidget& window, const Palette& palette) {
  applyColours(window, palette);
  repaintOnThemeChange(&window, palette, [&window, &palette] { applyColours(window, palette); });
}

}  // namespace keystrel::shell::ui
