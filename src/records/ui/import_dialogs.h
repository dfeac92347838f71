/*
 * Declares the builders for the dialogs of an import, each returning a new dialog made for one
 * stage of the flow. The caller opens it, sees to its deletion and keeps the flow alive for as
 * long as the dialog exists.
 */
#pragma once

#include <functional>

#include <QList>
#include <QStringList>

class QWidget;

namespace keystrel::shell::ui {
struct AppContext;
class ModalDialog;
}  // namespace keystrel::shell::ui

namespace keystrel::records {
class ImportFlow;
struct PreviewRow;
}  // namespace keystrel::records

namespace keystrel::records::ui {

// The dialogs of an import, each acting on the flow. None is opened here.
shell::ui::ModalDialog* previewDialog(shell::ui::AppContext& context, QWidget* host,
                                      ImportFlow& flow, const QList<PreviewRow>& rows,
                                      const QStringList& notes);
shell::ui::ModalDialog* noBackupDialog(shell::ui::AppContext& context, QWidget* host,
                                       ImportFlow& flow);
// Offers the same three choices as noBackupDialog, with the replace marked as destructive.
shell::ui::ModalDialog* confirmWithoutBackupDialog(shell::ui::AppContext& context, QWidget* host,
                                                   ImportFlow& flow);
shell::ui::ModalDialog* finishedDialog(shell::ui::AppContext& context, QWidget* host,
                                       ImportFlow& flow);

}  // namespace keystrel::records::ui
