#pragma once

class QAbstractButton;
class QKeyEvent;

namespace keystrel::shell::ui {

// Enter presses a button just as Space does. True when the key pressed it.
bool clickOnEnter(QAbstractButton& button, const QKeyEvent& event);

}  // namespace keystrel::shell::ui
