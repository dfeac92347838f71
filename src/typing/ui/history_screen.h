#pragma once

#include <QPointer>

#include "shell/ui/screen_page.h"

namespace keystrel::shell::ui {
class ModalDialog;
}

namespace keystrel::typing {
class TestHistoryValue;
}

namespace keystrel::typing::ui {

// "Your typing history": the summary cards, the performance chart and the newest tests,
// with a way to clear them; or, with no test yet, a way to the test.
class HistoryScreen : public shell::ui::ScreenPage {
  Q_OBJECT

 public:
  explicit HistoryScreen(shell::ui::AppContext& context, QWidget* parent = nullptr);

  // The confirmation of clearing, while it is open.
  shell::ui::ModalDialog* clearDialog() const;

 private:
  void rebuild();
  QWidget* emptyHistory();
  QWidget* filledHistory();
  void confirmClearing();

  shell::ui::AppContext& m_context;
  TestHistoryValue* m_history;
  QWidget* m_body = nullptr;
  QPointer<shell::ui::ModalDialog> m_clearDialog;
};

}  // namespace keystrel::typing::ui
