#pragma once

#include <QWidget>

namespace keystrel::shell::ui {
struct AppContext;
}

namespace keystrel::typing::ui {

// The Test screen: its heading and the timed test, guarded so that a failure offers to
// start again.
class TypingTestScreen : public QWidget {
  Q_OBJECT

 public:
  explicit TypingTestScreen(shell::ui::AppContext& context, QWidget* parent = nullptr);
};

}  // namespace keystrel::typing::ui
