#include "shell/ui/placeholder_screen.h"

#include <QVBoxLayout>

#include "shell/ui/app_context.h"
#include "shell/ui/page_heading.h"

namespace keystrel::shell::ui {

PlaceholderScreen::PlaceholderScreen(const ScreenDefinition& screen, AppContext& context,
                                     QWidget* parent)
    : QWidget(parent) {
  setAccessibleName(screen.label);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(new PageHeading(context.palette, screen.label, screen.description, this));
  column->addStretch(1);
}

}  // namespace keystrel::shell::ui
