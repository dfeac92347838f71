/*
 * Builds a page as one column: a heading taken from the Test screen's definition, then the passage
 * inside an ErrorView, whose startAgain signal is passed on to the context.
 */
#include "typing/ui/warm_up_screen.h"

#include <QVBoxLayout>

#include "shell/screens.h"
#include "shell/ui/app_context.h"
#include "shell/ui/error_view.h"
#include "shell/ui/page_heading.h"
#include "typing/ui/fixed_text_view.h"

namespace keystrel::typing::ui {

WarmUpScreen::WarmUpScreen(shell::ui::AppContext& context, QWidget* parent) : QWidget(parent) {
  const shell::ScreenDefinition& test = shell::screenById(shell::ScreenId::Test);
  setAccessibleName(test.label);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(32);
  column->addWidget(new shell::ui::PageHeading(context.palette, test.label, test.description));
  // The factory keeps a reference to the context, not a copy, so the context must outlive the
  // guard.
  auto* guard = new shell::ui::ErrorView(context.palette, [&context]() -> QWidget* {
    return new FixedTextView(context.clock, context.motion, context.palette);
  });
  connect(guard, &shell::ui::ErrorView::startAgain, this, [&context] { context.startAgain(); });
  column->addWidget(guard);
  column->addStretch(1);
}

}  // namespace keystrel::typing::ui
