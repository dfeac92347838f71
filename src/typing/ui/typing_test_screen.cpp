#include "typing/ui/typing_test_screen.h"

#include "typing/ui/typing_test_view.h"

namespace keystrel::typing::ui {

TypingTestScreen::TypingTestScreen(shell::ui::AppContext& context, QWidget* parent)
    : ScreenPage(shell::ScreenId::Test, context, QStringLiteral("Typing speed test"),
                 QStringLiteral("Pick a length, then start typing. The clock begins on your "
                                "first keystroke."),
                 parent) {
  addGuardedPart([&context]() -> QWidget* { return new TypingTestView(context); });
}

}  // namespace keystrel::typing::ui
