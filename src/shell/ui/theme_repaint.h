#pragma once

#include <functional>

#include <QMetaObject>

class QWidget;

namespace keystrel::shell::ui {

class Palette;

// Repaints `widget` whenever the theme switches, for as long as the widget lives.
QMetaObject::Connection repaintOnThemeChange(QWidget* widget, const Palette& palette);
// The same for a widget that must first catch up with the new colours (drop cached
// pictures, restyle children): `beforeRepaint` runs, then the widget repaints.
QMetaObject::Connection repaintOnThemeChange(QWidget* widget, const Palette& palette,
                                             std::function<void()> beforeRepaint);

}  // namespace keystrel::shell::ui
