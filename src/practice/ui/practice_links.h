#pragma once

class QWidget;

namespace keystrel::shell::ui {
struct AppContext;
class Button;
}  // namespace keystrel::shell::ui

namespace keystrel::practice::ui {

// "All practice" as the link above a drill's title, in a row of its own.
QWidget* allPracticeLink(shell::ui::AppContext& context);
// "All practice" among a finished drill's actions.
shell::ui::Button* allPracticeButton(shell::ui::AppContext& context);

}  // namespace keystrel::practice::ui
