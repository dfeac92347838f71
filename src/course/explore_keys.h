#pragma once

#include <QString>

#include "input/key_event.h"
#include "input/window_key_rules.h"

namespace keystrel::course {

// Where the window's keyboard focus is when a key-down reaches it.
enum class FocusPlace {
  Window,        // no control: the window itself
  OwnInput,      // the explore surface's own input
  TextField,     // another text input, text area, list box or editable area
  Button,        // a button, link or disclosure, or a control acting as a button, switch, tab
                 // or radio button
  OtherControl,  // any other control
};

// Where the window's listener saw the focus, in the explore rules' terms.
FocusPlace focusPlaceOf(input::KeyFocusOn focus);

// What to do with one window key-down while a key is being explored.
struct ExploreRoute {
  bool press = false;           // hand the key to the explore press
  bool preventDefault = false;  // keep the platform from acting on it, whatever the press says
};

// The window key-downs that exploring hears: Tab, Escape, unidentified keys, compositions and
// shortcuts are left to the window; typing in another field and Space or Enter on a button
// stay theirs; a held key is swallowed without counting as another press.
ExploreRoute routeExploreKey(const input::KeyEvent& event, FocusPlace focus);

// An explored key that is neither a character nor a modifier with a finger: "other:" and the
// key's name.
inline const QString kOtherKeyPrefix = QStringLiteral("other:");
inline const QString kDeadKey = QStringLiteral("Dead");

bool isOtherKey(const QString& exploredKey);

}  // namespace keystrel::course
