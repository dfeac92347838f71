/*
 * Ties the export button to the backups: a click runs the export, waits for its result and puts
 * the outcome in the status line under the row. The context is held by reference and must outlive
 * the row.
 */
#include "records/ui/export_row.h"

#include "records/backup_messages.h"
#include "records/backups.h"
#include "records/ui/backup_row.h"
#include "records/ui/backup_status_line.h"
#include "records/ui/data_services.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/button.h"

namespace keystrel::records::ui {

ExportRow::ExportRow(shell::ui::AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context) {
  const BackupRowParts parts = layOutBackupRow(
      this, context.palette, QStringLiteral("Export your progress"),
      QStringLiteral("One file with your typing tests, lessons and key accuracy, both games and "
                     "your test settings. Your keyboard choice and theme belong to this computer "
                     "and are not in it."),
      QStringLiteral("Export"));
  // Both parts belong to this widget's tree, so the row keeps plain pointers and deletes neither.
  m_button = parts.button;
  m_status = parts.status;
  connect(m_button, &QAbstractButton::clicked, this, &ExportRow::exportNow);
}

void ExportRow::exportNow() {
  const std::optional<SavedBackup> saved = m_context.data.backups.exportBackup();
  // An empty result means failure, so `saved` is read only in the first branch. Either message
  // replaces that of an earlier click.
  m_status->showStatus(saved ? StatusLine{exportSavedMessage(*saved), StatusTone::Done}
                             : StatusLine{kExportFailedMessage, StatusTone::Problem});
}

}  // namespace keystrel::records::ui
