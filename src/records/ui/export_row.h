#pragma once

#include <QWidget>

namespace keystrel::shell::ui {
struct AppContext;
class Button;
}  // namespace keystrel::shell::ui

namespace keystrel::records::ui {

class BackupStatusLine;

// "Export your progress": saves a backup straight into the Downloads folder and says under
// the row where it went, or that nothing was saved.
class ExportRow : public QWidget {
  Q_OBJECT

 public:
  explicit ExportRow(shell::ui::AppContext& context, QWidget* parent = nullptr);

  shell::ui::Button* button() const { return m_button; }
  BackupStatusLine* statusLine() const { return m_status; }

 private:
  void exportNow();

  shell::ui::AppContext& m_context;
  shell::ui::Button* m_button;
  BackupStatusLine* m_status;
};

}  // namespace keystrel::records::ui
