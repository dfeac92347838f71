#pragma once

namespace keystrel::shell::ui {

// Whether the learner's latest press was a key rather than a mouse button. Focus moved by
// the program (a dialog closing, a menu choosing) shows its ring only after a key press,
// as it would have had the learner moved it with Tab.
bool lastInputWasKeyboard();

// Starts watching the application's input; cheap to call again.
void watchInputModality();

}  // namespace keystrel::shell::ui
