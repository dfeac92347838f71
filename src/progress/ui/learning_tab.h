#pragma once

#include <QWidget>

namespace keystrel::shell::ui {
struct AppContext;
}

namespace keystrel::progress::ui {

struct ProgressRecords;

// "Learning": the next lesson, the course's figures, every lesson's score and the weak keys
// with the lesson that teaches each.
class LearningTab : public QWidget {
  Q_OBJECT

 public:
  LearningTab(shell::ui::AppContext& context, const ProgressRecords& records,
              QWidget* parent = nullptr);
};

}  // namespace keystrel::progress::ui
