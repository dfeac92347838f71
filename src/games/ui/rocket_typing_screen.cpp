#include "games/ui/rocket_typing_screen.h"

#include "games/ui/rocket_game.h"

namespace keystrel::games::ui {

RocketTypingScreen::RocketTypingScreen(shell::ui::AppContext& context, QWidget* parent)
    : ScreenPage(shell::ScreenId::RocketTyping, context, QStringLiteral("Rocket Typing"),
                 QStringLiteral("Type correctly to power your rocket through space. Every right "
                                "key is a boost, every checkpoint is a bonus, and the keyboard and "
                                "hands below show you which finger to use. The stars come from "
                                "accuracy, not speed."),
                 parent) {
  addGuardedPart([&context]() -> QWidget* { return new RocketGame(context); });
}

}  // namespace keystrel::games::ui
