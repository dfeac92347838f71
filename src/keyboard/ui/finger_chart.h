#pragma once

#include <QWidget>

class QGridLayout;

namespace keystrel::shell::ui {
struct AppContext;
}

namespace keystrel::keyboard::ui {

// Every finger of both hands with all its keys on the chosen layout.
class FingerChart : public QWidget {
  Q_OBJECT
 public:
  explicit FingerChart(shell::ui::AppContext& context, QWidget* parent = nullptr);

 private:
  void rebuild();

  shell::ui::AppContext& m_context;
  QWidget* m_columns;
};

}  // namespace keystrel::keyboard::ui
