/*
 * Works out, from indexes and enabled flags alone, where a key or Tab leads in a single-choice
 * group. A key becomes a move, and the move becomes a search by stepFrom, which the fallback tab
 * stop shares.
 */
#include "shell/ui/controls/radio_navigation.h"

#include <QtCore/qnamespace.h>

namespace keystrel::shell::ui {
namespace {

// Steps from `from` in `step` direction round the ring until an enabled option.
std::optional<int> stepFrom(const std::vector<bool>& enabled, int from, int step) {
  const int count = static_cast<int>(enabled.size());
  // Going a full count tries the start last, so a lone enabled option finds itself.
  for (int moved = 1; moved <= count; ++moved) {
    // In C++ a remainder keeps its sign, hence the added count: among 4 options, one step back
    // from 0 gives -1, then 3.
    const int at = ((from + step * moved) % count + count) % count;
    if (enabled[static_cast<size_t>(at)]) return at;
  }
  return std::nullopt;
}

}  // namespace

std::optional<RadioMove> radioMoveForKey(int key) {
  switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      return RadioMove::Next;
    case Qt::Key_Left:
    case Qt::Key_Up:
      return RadioMove::Previous;
    case Qt::Key_Home:
      return RadioMove::First;
    case Qt::Key_End:
      return RadioMove::Last;
    default:
      return std::nullopt;
  }
}

std::optional<int> radioMoveTarget(const std::vector<bool>& enabled, int from, RadioMove move) {
  const int count = static_cast<int>(enabled.size());
  if (count == 0) return std::nullopt;
  switch (move) {
    case RadioMove::Next:
      return stepFrom(enabled, from < 0 ? -1 : from, 1);
    case RadioMove::Previous:
      // Starting one past the end makes the first step land on the last option.
      return stepFrom(enabled, from < 0 ? count : from, -1);
    case RadioMove::First:
      return stepFrom(enabled, -1, 1);
    case RadioMove::Last:
      return stepFrom(enabled, count, -1);
  }
  return std::nullopt;
}

std::optional<int> radioTabStop(const std::vector<bool>& enabled, std::optional<int> chosen) {
  if (chosen && *chosen >= 0 && *chosen < static_cast<int>(enabled.size()) &&
      enabled[static_cast<size_t>(*chosen)]) {
    return chosen;
  }
  return radioMoveTarget(enabled, -1, RadioMove::First);
}

}  // namespace keystrel::shell::ui
