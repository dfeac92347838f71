/*
 * Stacks a screen in one column: what goes above the title, the heading, the parts, then a closing
 * stretch. The stretch has to stay last, since addPart finds its place by counting back from the
 * end. A guarded part is wrapped in an error view whose request to start again goes to the app
 * context.
 */
#include "shell/ui/screen_page.h"

#include <QVBoxLayout>

#include "shell/ui/app_context.h"
#include "shell/ui/error_view.h"
#include "shell/ui/page_heading.h"

namespace keystrel::shell::ui {

ScreenPage::ScreenPage(ScreenId screen, AppContext& context, const QString& title,
                       const QString& lead, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_column(new QVBoxLayout(this))
    , m_heading(new PageHeading(context.palette, title, lead, this)) {
  setAccessibleName(screenById(screen).label);
  m_column->setContentsMargins(0, 0, 0, 0);
  m_column->setSpacing(kPartSpacing);
  m_column->addWidget(m_heading);
  m_column->addStretch(1);
}

void ScreenPage::setHeadingAction(QWidget* action) {
  m_heading->setAction(action);
}

void ScreenPage::addPart(QWidget* part) {
  // Before the closing stretch, which keeps the parts at the top of a tall page.
  m_column->insertWidget(m_column->count() - 1, part);
}

void ScreenPage::addPartAboveTitle(QWidget* part) {
  // Each newcomer lands directly above the title, so the later of two stands lower.
  m_column->insertWidget(m_column->indexOf(m_heading), part);
}

ErrorView* ScreenPage::addGuardedPart(const std::function<QWidget*()>& build) {
  auto* guard = new ErrorView(m_context.palette, build, this);
  connect(guard, &ErrorView::startAgain, this, [this] { m_context.startAgain(); });
  addPart(guard);
  return guard;
}

void ScreenPage::replacePart(QWidget* part, QWidget* replacement) {
  // replaceWidget returns the old layout item, which the caller must delete; the part itself is a
  // separate object and goes below.
  delete m_column->replaceWidget(part, replacement);
  // Out of the layout but still a child of the page, the part would stay on show until its
  // deferred deletion.
  part->hide();
  part->deleteLater();
}

}  // namespace keystrel::shell::ui
