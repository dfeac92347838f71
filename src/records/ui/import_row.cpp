/*
 * Leads an import from the file chooser to the last dialog. A click asks for a file and the flow
 * reads it; changes in the flow come back through refresh, which updates the button and the status
 * line and swaps the dialog when the stage is a new one. A dialog the learner closes also closes
 * the flow, while one replaced by the next stage is disconnected first so that it does not.
 */
#include "records/ui/import_row.h"

#include "records/backup_messages.h"
#include "records/backups.h"
#include "records/chosen_file.h"
#include "records/ui/backup_file_chooser.h"
#include "records/ui/backup_row.h"
#include "records/ui/backup_status_line.h"
#include "records/ui/data_services.h"
#include "records/ui/import_dialogs.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/live_announcer.h"
#include "shell/ui/controls/modal_dialog.h"

namespace keystrel::records::ui {

using Stage = ImportFlow::Stage;

ImportRow::ImportRow(shell::ui::AppContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_flow(context.data.backups)
    , m_announcer(new shell::ui::LiveAnnouncer(this)) {
  const BackupRowParts parts = layOutBackupRow(
      this, context.palette, QStringLiteral("Import a backup"),
      QStringLiteral("Replace the progress on this computer with a file exported from Keystrel "
                     "Desktop. You see what is in it before anything changes."),
      QStringLiteral("Import"));
  m_button = parts.button;
  m_status = parts.status;
  connect(m_button, &QAbstractButton::clicked, this, &ImportRow::chooseFile);
  // Registered last, since refresh uses the button and the status line set above.
  m_flow.onChanged([this] { refresh(); });
}

ImportRow::~ImportRow() {
  // The dialogs act on this row's flow: none may outlive it.
  m_flow.onChanged({});
  if (m_dialog) {
    m_dialog->disconnect(this);
    // Deleted here because m_flow, a member, is destroyed before Qt gets to delete any child
    // widgets.
    delete m_dialog;
  }
}

QString ImportRow::lastAnnouncement() const {
  return m_announcer->lastAnnouncement();
}

void ImportRow::chooseFile() {
  if (m_choosing || !m_flow.canStart()) return;
  m_choosing = true;
  refresh();
  // The chooser may answer after this row is gone, so the callback holds a guarded pointer.
  QPointer<ImportRow> row(this);
  m_context.data.chooser.choose(window(), [row](std::unique_ptr<ChosenFile> file) {
    if (!row) return;
    row->m_choosing = false;
    if (file) {
      row->m_flow.read(*file);
    } else {
      // A cancel does not touch the flow, so the button has to be enabled again from here.
      row->refresh();
    }
  });
}

void ImportRow::refresh() {
  m_button->setEnabled(!m_choosing && m_flow.canStart());
  m_status->showStatus(m_flow.status());
  const Stage stage = m_flow.stage();
  // A restore that runs keeps the dialog that started it.
  if (stage == Stage::Restoring || stage == m_dialogStage) return;
  // Not updated while restoring: going from NoBackup through Restoring back to NoBackup would keep
  // the same dialog.
  m_dialogStage = stage;
  replaceDialog(dialogForStage());
  if (stage == Stage::Finished)
    m_announcer->announce(m_flow.finishedHeading() + QStringLiteral(". ") + m_flow.finishedText());
}

shell::ui::ModalDialog* ImportRow::dialogForStage() {
  QWidget* host = window();
  switch (m_flow.stage()) {
    case Stage::Preview:
      return previewDialog(m_context, host, m_flow,
                           m_context.data.backups.previewTable(*m_flow.plan()),
                           previewNotes(*m_flow.plan(), m_context.data.backups.currentSections()));
    case Stage::NoBackup:
      return noBackupDialog(m_context, host, m_flow);
    case Stage::ConfirmWithoutBackup:
      return confirmWithoutBackupDialog(m_context, host, m_flow);
    case Stage::Finished:
      return finishedDialog(m_context, host, m_flow);
    default:
      // With no dialog for the stage, replaceDialog only takes the old one away.
      return nullptr;
  }
}

void ImportRow::replaceDialog(shell::ui::ModalDialog* dialog) {
  if (m_dialog) {
    // Replaced, not closed by the learner: the flow has moved on already.
    m_dialog->disconnect(this);
    // The disconnect also dropped the handler that deletes the dialog, so this one takes its
    // place; it must be connected before dismiss.
    connect(m_dialog, &shell::ui::Overlay::dismissed, m_dialog, &QObject::deleteLater);
    m_dialog->dismiss();
  }
  m_dialog = dialog;
  if (!dialog) return;
  connect(dialog, &shell::ui::Overlay::dismissed, this, [this, dialog] {
    dialog->deleteLater();
    if (m_dialog != dialog) return;
    m_dialog = nullptr;
    // Reset before the flow is closed, so that the next import shows its dialog even if it reaches
    // the same stage.
    m_dialogStage = Stage::Idle;
    m_flow.close();
  });
  dialog->open();
}

}  // namespace keystrel::records::ui
