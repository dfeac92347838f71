#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace keystrel::shell::ui {
class Palette;
struct TextStyle;
}  // namespace keystrel::shell::ui

namespace keystrel::course::ui {

// A label in the style that wraps onto more lines when narrow.
QLabel* wrappedLabel(const QString& text, const shell::ui::Palette& palette,
                     const shell::ui::TextStyle& style, QWidget* parent);

// The same inside a control that is pressed as a whole: the pointer passes through it.
QLabel* passiveLabel(const QString& text, const shell::ui::Palette& palette,
                     const shell::ui::TextStyle& style, QWidget* parent);

}  // namespace keystrel::course::ui
