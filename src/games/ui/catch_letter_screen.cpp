/*
 * Builds the screen's title and introduction, and makes the game inside the page's guarded part,
 * passing the page itself to the game.
 */
#include "games/ui/catch_letter_screen.h"

#include "games/ui/catch_game_view.h"

namespace keystrel::games::ui {

CatchLetterScreen::CatchLetterScreen(shell::ui::AppContext& context, QWidget* parent)
    : ScreenPage(shell::ScreenId::CatchLetter, context, QStringLiteral("Catch the Letter"),
                 QStringLiteral("Press the right key before the letter reaches the ground. The "
                                "keyboard and the hands below show you which finger to use, and "
                                "the stars come from accuracy, not speed. Once the basics are "
                                "in, Challenge mode gives you endless random practice."),
                 parent) {
  // m_game is assigned only once the constructor has returned, so an exception thrown there leaves
  // it null.
  addGuardedPart([this, &context] {
    m_game = new CatchGameView(context, *this);
    return m_game;
  });
}

}  // namespace keystrel::games::ui
