/*
 * Lays out a title over a description in one column, with room for action widgets to the right in
 * the same row. The widgets are children of the heading, and the description can be changed later
 * through its label.
 */
#include "shell/ui/page_heading.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"

namespace keystrel::shell::ui {

PageHeading::PageHeading(const Palette& palette, const QString& title, const QString& description,
                         QWidget* parent)
    : QWidget(parent)
    , m_title(new HeadingLabel(title, HeadingLabel::kPageLevel, this))
    , m_description(new WrappedLabel(description, this))
    , m_row(new QHBoxLayout(this)) {
  applyTextStyle(m_title, palette, kPageTitleText);
  m_title->setAccessibleName(title);
  applyTextStyle(m_description, palette, kPageLeadText);
  m_row->setContentsMargins(0, 0, 0, 0);
  m_row->setSpacing(kSpace6);
  auto* column = new QVBoxLayout;
  column->setSpacing(kSpace1_5);
  column->addWidget(m_title);
  column->addWidget(m_description);
  // With stretch 1 against an action's 0, the column takes the spare width and pushes the action
  // to the right edge.
  m_row->addLayout(column, 1);
}

// The heading becomes the action's parent and so its owner. A second call adds another widget
// beside the first and does not replace it.
void PageHeading::setAction(QWidget* action) {
  action->setParent(this);
  m_row->addWidget(action, 0, Qt::AlignTop);
}

QString PageHeading::description() const {
  return m_description->text();
}

void PageHeading::setDescription(const QString& description) {
  m_description->setText(description);
}

}  // namespace keystrel::shell::ui
