/*
 * Connects the palette's changed signal to a widget's repaint, with the widget as context object
 * so that Qt drops the connection when the widget is destroyed.
 */
#include "shell/ui/theme_repaint.h"

#include <QWidget>

#include "shell/ui/palette.h"

namespace keystrel::shell::ui {

QMetaObject::Connection repaintOnThemeChange(QWidget* widget, const Palette& palette) {
  return QObject::connect(&palette, &Palette::changed, widget, qOverload<>(&QWidget::update));
}

QMetaObject::Connection repaintOnThemeChange(QWidget* widget, const Palette& palette,
                                             std::function<void()> beforeRepaint) {
  return QObject::connect(&palette, &Palette::changed, widget,
                          [widget, beforeRepaint = std::move(beforeRepaint)] {
                            // Called without a check, so the caller must pass a callable; an empty
                            // std::function would throw here.
                            beforeRepaint();
                            widget->update();
                          });
}

}  // namespace keystrel::shell::ui
