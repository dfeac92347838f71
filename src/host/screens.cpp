#include "host/screens.h"

#include <QVBoxLayout>

#include "shell/ui/app_context.h"
#include "shell/ui/error_view.h"
#include "shell/ui/page_heading.h"
#include "typing/ui/fixed_text_view.h"

namespace keystrel::host {

shell::ui::ScreenRegistry coreScreens() {
  using shell::ScreenId;
  using shell::ui::AppContext;
  shell::ui::ScreenRegistry screens;
  // Until the timed test arrives, the Test screen offers the warm-up passage.
  screens.add(ScreenId::Test, [](const shell::ScreenPlace&, AppContext& context) -> QWidget* {
    const shell::ScreenDefinition& test = shell::screenById(ScreenId::Test);
    auto* page = new QWidget;
    page->setAccessibleName(test.label);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(32);
    column->addWidget(new shell::ui::PageHeading(context.palette, test.label, test.description));
    auto* guard = new shell::ui::ErrorView(context.palette, [&context]() -> QWidget* {
      return new typing::ui::FixedTextView(context.clock, context.motion, context.palette);
    });
    QObject::connect(guard, &shell::ui::ErrorView::startAgain, page,
                     [&context] { context.startAgain(); });
    column->addWidget(guard);
    column->addStretch(1);
    return page;
  });
  return screens;
}

}  // namespace keystrel::host
