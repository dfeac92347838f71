#pragma once

#include <QPointer>
#include <QWidget>

#include "progress/ui/data_sheet.h"

namespace keystrel::shell::ui {
struct AppContext;
class Button;
}  // namespace keystrel::shell::ui

namespace keystrel::progress::ui {

// The "Your data" row at the foot of the Progress screen, opening the sheet of everything
// Keystrel keeps.
class DataPanel : public QWidget {
  Q_OBJECT

 public:
  explicit DataPanel(shell::ui::AppContext& context, QWidget* parent = nullptr);

  shell::ui::Button* manageButton() const { return m_manage; }
  // The sheet while it is open.
  DataSheet* sheet() const { return m_sheet; }

 private:
  void openSheet();

  shell::ui::AppContext& m_context;
  shell::ui::Button* m_manage;
  QPointer<DataSheet> m_sheet;
};

}  // namespace keystrel::progress::ui
