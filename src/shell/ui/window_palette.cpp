#include "shell/ui/window_palette.h"

#include <QPalette>
#include <QPointer>
#include <QWidget>

#include "shell/ui/palette.h"

namespace keystrel::shell::ui {
namespace {

void applyColours(QWidget& window, const Palette& palette) {
  QPalette colours = window.palette();
  colours.setColor(QPalette::Window, palette.color(ColourRole::Background));
  colours.setColor(QPalette::Base, palette.color(ColourRole::Background));
  colours.setColor(QPalette::WindowText, palette.color(ColourRole::Foreground));
  colours.setColor(QPalette::Text, palette.color(ColourRole::Foreground));
  colours.setColor(QPalette::Highlight, palette.color(ColourRole::Primary));
  window.setPalette(colours);
  window.update();
}

}  // namespace

void keepWindowPaletteInStep(QWidget& window, const Palette& palette) {
  applyColours(window, palette);
  QPointer<QWidget> target(&window);
  QObject::connect(&palette, &Palette::changed, &window, [target, &palette] {
    if (target) applyColours(*target, palette);
  });
}

}  // namespace keystrel::shell::ui
