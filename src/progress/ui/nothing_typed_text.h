#pragma once

#include <QString>

class QWidget;

namespace keystrel::shell::ui {
struct AppContext;
}

namespace keystrel::progress::ui {

inline const QString kNothingTypedText = QStringLiteral(
    "Nothing typed yet. Finish a lesson, a typing test or a game and this fills in.");

// The text of a panel with no keystroke to show, its "lesson" and "typing test" links
// opening the course and the test.
QWidget* nothingTypedText(shell::ui::AppContext& context);

}  // namespace keystrel::progress::ui
