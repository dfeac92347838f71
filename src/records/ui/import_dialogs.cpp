/*
 * Builds the dialogs for the stages of an import and wires their buttons. A button either
 * dismisses its dialog or calls the flow; opening a dialog and moving on to the next one is left
 * to the code that listens to the flow. The click handlers hold the flow by reference, so it must
 * outlive every dialog made here.
 */
#include "records/ui/import_dialogs.h"

#include <QLabel>
#include <QVBoxLayout>

#include "records/backup_messages.h"
#include "records/backup_preview.h"
#include "records/import_flow.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/data_table.h"
#include "shell/ui/controls/modal_dialog.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/switch.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"

namespace keystrel::records::ui {
namespace {

using shell::ui::Button;
using shell::ui::ModalDialog;

// The label is made without a parent, so the table or layout it is put into has to take it over.
QLabel* cell(const shell::ui::Palette& palette, const QString& text,
             const shell::ui::TextStyle& style = shell::ui::kSmallText) {
  return shell::ui::wrappedLabel(text, palette, style);
}

QWidget* previewTableOf(const shell::ui::Palette& palette, const QList<PreviewRow>& rows,
                        bool withNow) {
  // The columns, the headers and the cells of each row must agree in number: three with `withNow`,
  // two without. A change to one needs the same change in the other two.
  QList<Qt::Alignment> columns{Qt::AlignLeft | Qt::AlignVCenter};
  if (withNow) columns.append(Qt::AlignLeft | Qt::AlignVCenter);
  columns.append(Qt::AlignLeft | Qt::AlignVCenter);
  auto* table = new shell::ui::DataTable(QStringLiteral("What the backup holds"), columns);
  // An empty header stands over the label column to keep the count right.
  QList<QWidget*> headers{cell(palette, QString())};
  if (withNow)
    headers.append(cell(palette, QStringLiteral("This computer now"), shell::ui::kStrongText));
  headers.append(cell(palette, QStringLiteral("The file"), shell::ui::kStrongText));
  table->setHeaders(headers);
  for (const PreviewRow& row : rows) {
    QList<QWidget*> cells{cell(palette, row.label, shell::ui::kMutedText)};
    if (withNow) cells.append(cell(palette, row.now));
    cells.append(cell(palette, row.file));
    table->addRow(cells);
  }
  return table;
}

QWidget* notesOf(const shell::ui::Palette& palette, const QStringList& notes) {
  auto* list = new QWidget;
  list->setObjectName(QStringLiteral("previewNotes"));
  auto* layout = new QVBoxLayout(list);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(shell::ui::kSpace1);
  for (const QString& note : notes)
    layout->addWidget(cell(palette, note, shell::ui::kHintText));
  return list;
}

// The three buttons after a safety backup was not saved; "Try again" takes the focus.
void addBackupChoices(ModalDialog* dialog, ImportFlow& flow, bool replaceIsDestructive) {
  Button* cancel = dialog->addAction(QStringLiteral("Cancel"), shell::ui::kGhostButton);
  QObject::connect(cancel, &QAbstractButton::clicked, dialog, &ModalDialog::dismiss);
  // Called only before this function returns, so it may capture the locals by reference. The click
  // handler inside it runs later and therefore captures nothing but the flow.
  const auto addReplace = [&] {
    Button* replace = dialog->addAction(
        QStringLiteral("Replace without a backup"),
        replaceIsDestructive ? shell::ui::kDestructiveButton : shell::ui::kOutlineButton);
    QObject::connect(replace, &QAbstractButton::clicked, dialog,
                     [&flow] { flow.replaceWithoutBackup(); });
  };
  // Just one of the two checks adds the button. A plain replace comes before "Try again", a
  // destructive one after it, so the order is Cancel, Replace, Try again or Cancel, Try again,
  // Replace.
  if (!replaceIsDestructive) addReplace();
  Button* again = dialog->addAction(QStringLiteral("Try again"), replaceIsDestructive
                                                                     ? shell::ui::kOutlineButton
                                                                     : shell::ui::kPrimaryButton);
  QObject::connect(again, &QAbstractButton::clicked, dialog, [&flow] { flow.tryAgain(); });
  if (replaceIsDestructive) addReplace();
  // Focus rests on the choice that still makes a backup, so a hasty key press does not replace the
  // progress without one.
  dialog->setInitialFocus(again);
}

}  // namespace

ModalDialog* previewDialog(shell::ui::AppContext& context, QWidget* host, ImportFlow& flow,
                           const QList<PreviewRow>& rows, const QStringList& notes) {
  // The plan is read without a test: the flow must hold one when this is called.
  auto* dialog = new ModalDialog(context.palette, context.motion, host,
                                 QStringLiteral("Restore from this backup?"),
                                 previewIntro(flow.plan()->exportedAt));
  dialog->addContent(previewTableOf(context.palette, rows, flow.hadProgress()));
  dialog->addContent(notesOf(context.palette, notes));
  // Stays null when there is no progress to save; the restore handler then passes false.
  shell::ui::Switch* saveFirst = nullptr;
  if (flow.hadProgress()) {
    saveFirst = new shell::ui::Switch(context.palette, context.motion,
                                      QStringLiteral("Save a backup of my current progress first"));
    // Saving first is the default; the learner has to turn it off.
    saveFirst->setChecked(true);
    dialog->addContent(saveFirst);
  }
  Button* cancel = dialog->addAction(QStringLiteral("Cancel"), shell::ui::kOutlineButton);
  Button* restore = dialog->addAction(QStringLiteral("Restore"), shell::ui::kPrimaryButton);
  QObject::connect(cancel, &QAbstractButton::clicked, dialog, &ModalDialog::dismiss);
  // The dialog is the context of the connection, so the handler goes away with it and the captured
  // switch and button are not used after their deletion.
  QObject::connect(restore, &QAbstractButton::clicked, dialog, [&flow, saveFirst, restore] {
    // Disabled before the flow is called, because the dialog stays open while the restore runs and
    // a second click would ask for another.
    restore->setEnabled(false);
    flow.restore(saveFirst && saveFirst->isChecked());
  });
  // The initial focus is on the choice that changes nothing.
  dialog->setInitialFocus(cancel);
  return dialog;
}

ModalDialog* noBackupDialog(shell::ui::AppContext& context, QWidget* host, ImportFlow& flow) {
  auto* dialog = new ModalDialog(context.palette, context.motion, host,
                                 QStringLiteral("No backup was saved"), flow.noBackupText());
  // At this first question the replace is an outline button and "Try again" the primary one.
  addBackupChoices(dialog, flow, false);
  return dialog;
}

ModalDialog* confirmWithoutBackupDialog(shell::ui::AppContext& context, QWidget* host,
                                        ImportFlow& flow) {
  auto* dialog = new ModalDialog(
      context.palette, context.motion, host,
      QStringLiteral("Replace your progress without a backup?"),
      QStringLiteral("If the import is interrupted, your current progress may be lost, and "
                     "without a backup it cannot be brought back."),
      ModalDialog::Kind::Alert);
  // This is the last question before progress is replaced with no copy kept, so the replace is
  // drawn as destructive.
  addBackupChoices(dialog, flow, true);
  return dialog;
}

ModalDialog* finishedDialog(shell::ui::AppContext& context, QWidget* host, ImportFlow& flow) {
  // Heading and text are taken from the flow once, so the flow must have finished before this is
  // called.
  auto* dialog = new ModalDialog(context.palette, context.motion, host, flow.finishedHeading(),
                                 flow.finishedText());
  Button* done = dialog->addAction(QStringLiteral("Done"), shell::ui::kPrimaryButton);
  QObject::connect(done, &QAbstractButton::clicked, dialog, &ModalDialog::dismiss);
  dialog->setInitialFocus(done);
  return dialog;
}

}  // namespace keystrel::records::ui
