#pragma once

#include "shell/screens.h"
#include "shell/ui/screen_page.h"

namespace keystrel::shell::ui {

struct AppContext;

// A screen still to be built shows what it will be: its label and its description.
class PlaceholderScreen : public ScreenPage {
  Q_OBJECT

 public:
  PlaceholderScreen(const ScreenDefinition& screen, AppContext& context, QWidget* parent = nullptr);
};

}  // namespace keystrel::shell::ui
