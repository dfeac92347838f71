#pragma once

#include <functional>

#include "core/timers.h"

namespace keystrel::core {
class Clock;
class RandomSource;
}  // namespace keystrel::core
namespace keystrel::keyboard {
struct KeyboardLayout;
}

namespace keystrel::games {

// What a game engine is driven by.
struct GameServices {
  const core::Clock& clock;
  core::Timers& timers;
  core::RandomSource& random;
  // The player's layout, read at every keystroke and target; the default layout when empty.
  std::function<const keyboard::KeyboardLayout&()> layout;
};

// The layout of the services, or the default layout when they give none.
const keyboard::KeyboardLayout& currentLayout(const GameServices& services);

}  // namespace keystrel::games
