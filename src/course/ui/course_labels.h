#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace keystrel::shell::ui {
class Palette;
struct TextStyle;
}  // namespace keystrel::shell::ui

namespace keystrel::course::ui {

// A one-line label in the style. Short lines that always fit take this rather than
// `shell::ui::wrappedLabel`, which measures its text for every width it is given.
QLabel* styledLabel(const QString& text, const shell::ui::Palette& palette,
                    const shell::ui::TextStyle& style, QWidget* parent);

// A one-line label inside a control that is pressed as a whole: the pointer passes through it.
QLabel* passiveLabel(const QString& text, const shell::ui::Palette& palette,
                     const shell::ui::TextStyle& style, QWidget* parent);

}  // namespace keystrel::course::ui
