/*
 * Checks two functions behind keyboard movement in a radio group: where a move lands, and which
 * option takes the Tab stop. Both take a list of enabled flags and answer with an index into it,
 * or with nothing when no option is enabled.
 */
#include "shell/ui/controls/radio_navigation.h"

#include <gtest/gtest.h>

namespace keystrel::shell::ui {
namespace {

constexpr bool T = true;
constexpr bool F = false;

struct MoveCase {
  const char* name;
  std::vector<bool> enabled;
  // -1 means no option is current: Next then searches from the front and Previous from the back.
  int from;
  RadioMove move;
  std::optional<int> expected;
};

// From 2 in {F, T, T, F}, Next finds 3 disabled, wraps to 0, also disabled, and lands on 1. With a
// single enabled option the search comes back to where it began.
TEST(RadioNavigation, MovesWrapAndPassOverDisabledOptions) {
  const MoveCase cases[] = {
      {"next", {T, T, T}, 0, RadioMove::Next, 1},
      {"next wraps to the start", {T, T, T}, 2, RadioMove::Next, 0},
      {"previous wraps to the end", {T, T, T}, 0, RadioMove::Previous, 2},
      {"next skips a disabled option", {T, F, T}, 0, RadioMove::Next, 2},
      {"previous skips a disabled option", {T, F, T}, 2, RadioMove::Previous, 0},
      {"wrapping skips disabled ends", {F, T, T, F}, 2, RadioMove::Next, 1},
      {"wrapping back skips disabled ends", {F, T, T, F}, 1, RadioMove::Previous, 2},
      {"the only enabled option stays", {F, T, F}, 1, RadioMove::Next, 1},
      {"home is the first enabled", {F, T, T, F}, 2, RadioMove::First, 1},
      {"end is the last enabled", {F, T, T, F}, 1, RadioMove::Last, 2},
      {"next from nowhere is the first enabled", {F, T, T}, -1, RadioMove::Next, 1},
      {"previous from nowhere is the last enabled", {T, T, F}, -1, RadioMove::Previous, 1},
      {"all disabled", {F, F}, 0, RadioMove::Next, std::nullopt},
      {"no options", {}, -1, RadioMove::First, std::nullopt},
  };
  for (const MoveCase& c : cases) {
    EXPECT_EQ(radioMoveTarget(c.enabled, c.from, c.move), c.expected) << c.name;
  }
}

TEST(RadioNavigation, TheTabStopIsTheChosenEnabledOptionOrElseTheFirstEnabled) {
  EXPECT_EQ(radioTabStop({T, T, T}, 2), 2);
  EXPECT_EQ(radioTabStop({F, T, T}, std::nullopt), 1);
  EXPECT_EQ(radioTabStop({F, T, F, T}, 2), 1);  // the chosen option was disabled
  EXPECT_EQ(radioTabStop({F, F}, std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace keystrel::shell::ui
