#pragma once

#include "course/learning_path.h"
#include "shell/ui/controls/card_button.h"

namespace keystrel::course::ui {

// A step of the learning path that opens its lesson as a whole: its number, title and
// summary, and at its end the stars and what pressing it does. Read as one name.
class PathStepButton : public shell::ui::CardButton {
  Q_OBJECT

 public:
  PathStepButton(const shell::ui::Palette& palette, const PathStep& step,
                 QWidget* parent = nullptr);
};

}  // namespace keystrel::course::ui
