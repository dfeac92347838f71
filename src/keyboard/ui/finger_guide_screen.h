#pragma once

#include "shell/ui/screen_page.h"

namespace keystrel::keyboard::ui {

// An untimed reference: press or click any key to see its finger, or pick a finger to see
// all its keys; then the whole chart.
class FingerGuideScreen : public shell::ui::ScreenPage {
  Q_OBJECT
 public:
  explicit FingerGuideScreen(shell::ui::AppContext& context, QWidget* parent = nullptr);
};

}  // namespace keystrel::keyboard::ui
