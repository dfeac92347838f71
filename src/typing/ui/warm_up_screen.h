#pragma once

#include <QWidget>

namespace keystrel::shell::ui {
struct AppContext;
}

namespace keystrel::typing::ui {

// The Test screen until the timed test arrives: its heading and the warm-up passage, guarded
// so that a failure offers to start again.
class WarmUpScreen : public QWidget {
  Q_OBJECT

 public:
  explicit WarmUpScreen(shell::ui::AppContext& context, QWidget* parent = nullptr);
};

}  // namespace keystrel::typing::ui
