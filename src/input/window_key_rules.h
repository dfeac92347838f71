#pragma once

#include "input/key_event.h"

namespace keystrel::input {

// What holds the keyboard focus when a key-down reaches a window, as one listener sees it.
enum class KeyFocusOn {
  Window,        // no control: the window itself
  OwnInput,      // the listener's own input
  TextField,     // any other place that takes typing: a field, a text area, a list
  Button,        // a button or a control acting as one: switch, link, tab, radio button
  OtherControl,  // any other control
};

struct KeyFocus {
  KeyFocusOn on = KeyFocusOn::Window;
  // In a dialog, sheet or menu over the listener.
  bool inOverlay = false;
};

// Whether a window key-down is the listener's to look at: dialogs and other text fields keep
// their keys, and a focused button its Space and Enter.
bool reachesWindowListener(const KeyEvent& event, KeyFocus focus);

// A key-down that types one character: its name is one code point and it is no shortcut.
bool typesOneCharacter(const KeyEvent& event);

}  // namespace keystrel::input
