#pragma once

#include "shell/ui/screen_page.h"

namespace keystrel::typing::ui {

// The Test screen: its heading and the timed test, guarded so that a failure offers to
// start again.
class TypingTestScreen : public shell::ui::ScreenPage {
  Q_OBJECT

 public:
  explicit TypingTestScreen(shell::ui::AppContext& context, QWidget* parent = nullptr);
};

}  // namespace keystrel::typing::ui
