/*
 * Builds the common layout of a backup row on a widget the caller supplies, and returns the two
 * parts the caller drives. Everything made here ends up in that widget's tree, so Qt deletes it
 * with the row and the returned pointers must not be used after that.
 */
#include "records/ui/backup_row.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "records/ui/backup_status_line.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"

namespace keystrel::records::ui {

BackupRowParts layOutBackupRow(QWidget* row, const shell::ui::Palette& palette,
                               const QString& title, const QString& hint,
                               const QString& buttonText) {
  // Installs itself as the row's layout, so `row` must not have one yet.
  auto* column = new QVBoxLayout(row);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace2);
  auto* line = new QHBoxLayout;
  line->setSpacing(shell::ui::kSpace4);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(shell::ui::kSpace1);
  texts->addWidget(shell::ui::sectionHeading(palette, title, row, shell::ui::kStrongText));
  texts->addWidget(shell::ui::wrappedLabel(hint, palette, shell::ui::kHintText, row));
  // The stretch gives spare width to the texts, so the button keeps its own width.
  line->addLayout(texts, 1);
  auto* button = new shell::ui::Button(palette, buttonText, shell::ui::kOutlineButton,
                                       shell::ui::kSmallButton, row);
  line->addWidget(button, 0, Qt::AlignTop);
  column->addLayout(line);
  // Hidden until it is given a text.
  auto* status = new BackupStatusLine(palette, row);
  column->addWidget(status);
  return {button, status};
}

}  // namespace keystrel::records::ui
