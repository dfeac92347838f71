#include "shell/ui/page_heading.h"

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
    , m_description(new WrappedLabel(description, this)) {
  applyTextStyle(m_title, palette, kPageTitleText);
  m_title->setAccessibleName(title);
  applyTextStyle(m_description, palette, kPageLeadText);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(kSpace1_5);
  column->addWidget(m_title);
  column->addWidget(m_description);
}

QString PageHeading::description() const {
  return m_description->text();
}

void PageHeading::setDescription(const QString& description) {
  m_description->setText(description);
}

}  // namespace keystrel::shell::ui
