/*
 * Picks the keyboard layout in force, asking the callback afresh on each call.
 */
#include "games/game_services.h"

#include "keyboard/keyboard_layouts.h"

namespace keystrel::games {

const keyboard::KeyboardLayout& currentLayout(const GameServices& services) {
  return services.layout ? services.layout() : keyboard::defaultLayout();
}

}  // namespace keystrel::games
