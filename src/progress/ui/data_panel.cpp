/*
 * Lays out a heading and a short text beside a button that opens the data sheet over the window.
 * The button's expanded state follows the sheet: false at first, true once it has opened, and
 * false again when it is dismissed.
 */
#include "progress/ui/data_panel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "progress/ui/data_sheet.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"

namespace keystrel::progress::ui {

DataPanel::DataPanel(shell::ui::AppContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_manage(new shell::ui::Button(context.palette, QStringLiteral("Manage your data"),
                                     shell::ui::kOutlineButton, shell::ui::kStandardButton, this)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(shell::ui::kSpace4);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(shell::ui::kSpace1);
  texts->addWidget(shell::ui::sectionHeading(context.palette, QStringLiteral("Your data"), this));
  texts->addWidget(shell::ui::wrappedLabel(
      QStringLiteral("See everything Keystrel keeps, and clear any part of it or all of it."),
      context.palette, shell::ui::kMutedText, this));
  row->addLayout(texts, 1);
  row->addWidget(m_manage, 0, Qt::AlignVCenter);
  m_manage->setExpanded(false);
  connect(m_manage, &QAbstractButton::clicked, this, &DataPanel::openSheet);
}

void DataPanel::openSheet() {
  // A dismissed sheet deletes itself a little later, which turns this QPointer null. Until then
  // another click does nothing, so this panel has at most one sheet at a time.
  if (m_sheet) return;
  // The host is the top-level window, so the sheet is not confined to this row.
  m_sheet = DataSheet::openOver(window(), m_context);
  m_manage->setExpanded(true);
  connect(m_sheet, &shell::ui::Overlay::dismissed, this, [this] { m_manage->setExpanded(false); });
}

}  // namespace keystrel::progress::ui
