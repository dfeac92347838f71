/*
 * Places a heading, with its description if there is one, beside an optional action in a single
 * row.
 */
#include "progress/ui/section_head.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"

namespace keystrel::progress::ui {

SectionHead::SectionHead(const shell::ui::Palette& palette, const QString& title,
                         const QString& description, QWidget* action, QWidget* parent)
    : QWidget(parent), m_heading(shell::ui::sectionHeading(palette, title, this)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(shell::ui::kSpace3);
  auto* words = new QVBoxLayout;
  words->setSpacing(shell::ui::kSpace1);
  m_heading->setWordWrap(true);
  words->addWidget(m_heading);
  // An empty description adds no label, so no gap is left under the heading.
  if (!description.isEmpty())
    words->addWidget(shell::ui::wrappedLabel(description, palette, shell::ui::kMutedText, this));
  // The stretch of 1 lets the words fill the row and keeps the action at the right edge.
  row->addLayout(words, 1);
  if (action) {
    // The head takes ownership of the action and deletes it along with itself.
    action->setParent(this);
    row->addWidget(action, 0, Qt::AlignBottom);
  }
}

}  // namespace keystrel::progress::ui
