#pragma once

#include <QPointer>
#include <QWidget>

#include "records/import_flow.h"
#include "shell/ui/controls/modal_dialog.h"

namespace keystrel::shell::ui {
struct AppContext;
class Button;
class LiveAnnouncer;
}  // namespace keystrel::shell::ui

namespace keystrel::records::ui {

class BackupStatusLine;

// "Import a backup": the file chooser, then the dialogs of the import one after another,
// each showing a stage of the flow; the status line says how it went.
class ImportRow : public QWidget {
  Q_OBJECT

 public:
  explicit ImportRow(shell::ui::AppContext& context, QWidget* parent = nullptr);
  ~ImportRow() override;

  shell::ui::Button* button() const { return m_button; }
  BackupStatusLine* statusLine() const { return m_status; }
  // The dialog of the stage the import is at; none when it is at no dialog.
  shell::ui::ModalDialog* dialog() const { return m_dialog; }
  const ImportFlow& flow() const { return m_flow; }
  QString lastAnnouncement() const;

 private:
  void chooseFile();
  void refresh();
  shell::ui::ModalDialog* dialogForStage();
  void replaceDialog(shell::ui::ModalDialog* dialog);

  shell::ui::AppContext& m_context;
  ImportFlow m_flow;
  shell::ui::Button* m_button;
  BackupStatusLine* m_status;
  shell::ui::LiveAnnouncer* m_announcer;
  QPointer<shell::ui::ModalDialog> m_dialog;
  ImportFlow::Stage m_dialogStage = ImportFlow::Stage::Idle;
  bool m_choosing = false;
};

}  // namespace keystrel::records::ui
