#include "sounds/click_sound_rule.h"

#include <gtest/gtest.h>

namespace keystrel::sounds {
namespace {

// The order of the decisions once a click's result is drawn; which elements count as what
// is shown over real widgets in the interface tests.
TEST(ClickSoundAfter, ThePlaceWinsThenOverlaysThenChoosing) {
  const ClickedElement button{ControlRole::Button};
  const ClickedElement radio{ControlRole::Radio};
  const ClickedElement toggle{ControlRole::Button, false, false, false, false, true};
  const InterfaceState home{"home", 0};
  const InterfaceState homeWithDialog{"home", 1};
  const InterfaceState test{"test", 0};
  struct Case {
    const char* what;
    const ClickedElement& control;
    const InterfaceState& before;
    const InterfaceState& after;
    const char* sound;
  };
  for (const Case& c : {
           Case{"a radio-like entry that changes the screen", radio, home, test, "navigate"},
           Case{"a button that changes the screen and closes a dialog", button, homeWithDialog,
                test, "navigate"},
           Case{"a radio that opens a dialog", radio, home, homeWithDialog, "open"},
           Case{"a radio that closes a dialog", radio, homeWithDialog, home, "select"},
           Case{"a toggle button", toggle, home, home, "select"},
           Case{"a button that closes a dialog", button, homeWithDialog, home, "close"},
           Case{"a button that changes nothing seen", button, home, home, "click"},
       }) {
    EXPECT_EQ(clickSoundAfter(c.control, c.before, c.after), c.sound) << c.what;
  }
}

TEST(ClickSoundFor, TheNearestControlDecides) {
  const ClickedElement plain;
  const ClickedElement disabledButton{ControlRole::Button, false, false, true};
  const ClickedElement onSwitch{ControlRole::Switch, false, false, false, true};
  const ClickedElement button{ControlRole::Button};
  // A label inside a disabled button inside an enabled card that is a button.
  EXPECT_FALSE(clickSoundFor({plain, disabledButton, button}).pending.has_value());
  EXPECT_EQ(clickSoundFor({plain, onSwitch, button}).now, "switchOff");
  EXPECT_FALSE(clickSoundFor({plain, plain}).pending.has_value());
  EXPECT_EQ(clickSoundFor({}).now, "");
}

}  // namespace
}  // namespace keystrel::sounds
