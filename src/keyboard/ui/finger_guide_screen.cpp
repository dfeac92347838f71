/*
 * Lays out the finger guide page as one column: a heading, the interactive explorer inside an
 * error view, and the finger chart. The error view's request to start again is passed on to the
 * application context.
 */
#include "keyboard/ui/finger_guide_screen.h"

#include <QVBoxLayout>

#include "keyboard/ui/finger_chart.h"
#include "keyboard/ui/finger_guide_explorer.h"
#include "shell/screens.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/error_view.h"
#include "shell/ui/page_heading.h"

namespace keystrel::keyboard::ui {

FingerGuideScreen::FingerGuideScreen(shell::ui::AppContext& context, QWidget* parent)
    : QWidget(parent) {
  setAccessibleName(shell::screenById(shell::ScreenId::FingerGuide).label);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace8);
  column->addWidget(new shell::ui::PageHeading(
      context.palette, QStringLiteral("Keyboard finger guide"),
      QStringLiteral("Click any key, or just press one, to see which finger owns it. Nothing "
                     "here is timed or scored: it is a reference to come back to.")));
  // The explorer is handed over as a function that builds it, not as a finished widget. The
  // lambdas capture the context by reference, so it must outlive this page.
  auto* guard = new shell::ui::ErrorView(
      context.palette, [&context]() -> QWidget* { return new FingerGuideExplorer(context); });
  connect(guard, &shell::ui::ErrorView::startAgain, this, [&context] { context.startAgain(); });
  column->addWidget(guard);
  column->addWidget(new FingerChart(context));
  // The stretch takes up spare height, which keeps the content at the top.
  column->addStretch(1);
}

}  // namespace keystrel::keyboard::ui
