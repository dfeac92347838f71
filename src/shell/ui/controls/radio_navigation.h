#pragma once

#include <optional>
#include <vector>

namespace keystrel::shell::ui {

// Keys of a single-choice group: the arrows move (and choose) the next or previous option,
// wrapping round; Home and End go to the ends. Disabled options are passed over.
enum class RadioMove { Next, Previous, First, Last };

// The move a key makes (a Qt::Key): Right and Down the next, Left and Up the previous, Home and
// End the ends; none for any other key.
std::optional<RadioMove> radioMoveForKey(int key);

// The option a move from `from` lands on, given which options are enabled; none when no
// option is enabled. `from` may be -1 (nothing focused).
std::optional<int> radioMoveTarget(const std::vector<bool>& enabled, int from, RadioMove move);

// The one option reached by Tab: the chosen one when it is enabled, else the first enabled.
std::optional<int> radioTabStop(const std::vector<bool>& enabled, std::optional<int> chosen);

}  // namespace keystrel::shell::ui
