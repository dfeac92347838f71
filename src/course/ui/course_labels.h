#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace keystrel::shell::ui {
class Palette;
struct TextStyle;
}  // namespace keystrel::shell::ui

namespace keystrel::course::ui {

// A one-line label in the style.
QLabel* styledLabel(const QString& text, const shell::ui::Palette& palette,
                    const shell::ui::TextStyle& style, QWidget* parent);

// A label in the style that wraps onto more lines when narrow. Wrapping costs a text layout for
// every width the page tries, so short lines that always fit are better one-line labels.
QLabel* wrappedLabel(const QString& text, const shell::ui::Palette& palette,
                     const shell::ui::TextStyle& style, QWidget* parent);

// A one-line label inside a control that is pressed as a whole: the pointer passes through it.
QLabel* passiveLabel(const QString& text, const shell::ui::Palette& palette,
                     const shell::ui::TextStyle& style, QWidget* parent);

}  // namespace keystrel::course::ui
