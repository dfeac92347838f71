#pragma once

#include <optional>

#include <QString>

#include "keyboard/finger.h"

class QWidget;

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::progress::ui {

// The cells the progress tables share.
QWidget* headerCell(const shell::ui::Palette& palette, const QString& text);
QWidget* textCell(const shell::ui::Palette& palette, const QString& text, bool muted = false,
                  bool strong = false);
// A small key cap in its finger's colour, read as its label.
QWidget* keyCapCell(const shell::ui::Palette& palette, const QString& label,
                    std::optional<keyboard::Finger> finger);
// A dot in the finger's colour and its name, or a muted "Unknown".
QWidget* fingerCell(const shell::ui::Palette& palette, std::optional<keyboard::Finger> finger);

}  // namespace keystrel::progress::ui
