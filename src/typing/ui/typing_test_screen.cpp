/*
 * Lays out the Test page, with a heading above the timed test. The test sits inside an ErrorView,
 * whose startAgain signal is passed on to the context.
 */
#include "typing/ui/typing_test_screen.h"

#include <QVBoxLayout>

#include "shell/ui/app_context.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/error_view.h"
#include "shell/ui/page_heading.h"
#include "typing/ui/typing_test_view.h"

namespace keystrel::typing::ui {

TypingTestScreen::TypingTestScreen(shell::ui::AppContext& context, QWidget* parent)
    : QWidget(parent) {
  const QString title = QStringLiteral("Typing speed test");
  setAccessibleName(title);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace8);
  column->addWidget(new shell::ui::PageHeading(
      context.palette, title,
      QStringLiteral(
          "Pick a length, then start typing. The clock begins on your first keystroke.")));
  // The guard gets a function that makes the view, not a finished view. Both lambdas hold the
  // context by reference, so it must outlive this screen.
  auto* guard = new shell::ui::ErrorView(
      context.palette, [&context]() -> QWidget* { return new TypingTestView(context); });
  connect(guard, &shell::ui::ErrorView::startAgain, this, [&context] { context.startAgain(); });
  column->addWidget(guard);
  column->addStretch(1);
}

}  // namespace keystrel::typing::ui
