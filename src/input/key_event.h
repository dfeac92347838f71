#pragma once

#include <QString>

namespace keystrel::input {

// A key press as the typing rules read it, independent of the windowing system.
struct KeyEvent {
  // The produced text as one character for printable keys, otherwise the key's name
  // ("Backspace", "Tab", "Enter", "Dead", "Shift", "ArrowLeft", ...).
  QString key;
  // The physical key as a W3C code name ("ShiftLeft", "AltRight", ...); empty when unknown.
  QString code;
  bool meta = false;
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
  bool altGraph = false;
  bool repeat = false;
  bool composing = false;
};

}  // namespace keystrel::input
