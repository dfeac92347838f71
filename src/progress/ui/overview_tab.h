#pragma once

#include <QWidget>

namespace keystrel::shell::ui {
struct AppContext;
}

namespace keystrel::progress::ui {

struct ProgressRecords;

// "Overview": the test figures, the speed and accuracy of every test, and the keys to focus
// on next.
class OverviewTab : public QWidget {
  Q_OBJECT

 public:
  OverviewTab(shell::ui::AppContext& context, const ProgressRecords& records,
              QWidget* parent = nullptr);
};

}  // namespace keystrel::progress::ui
