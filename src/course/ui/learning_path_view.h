#pragma once

#include <QWidget>

#include "course/learning_path.h"

class QVBoxLayout;

namespace keystrel::keyboard {
struct KeyboardLayout;
}
namespace keystrel::shell::ui {
struct AppContext;
}

namespace keystrel::course::ui {

// "Your learning path": the ten lessons one under the other, each with its marker and the
// rail to the next, laid out by its form.
class LearningPathView : public QWidget {
  Q_OBJECT

 public:
  explicit LearningPathView(shell::ui::AppContext& context, QWidget* parent = nullptr);

  void setSteps(const QList<PathStep>& steps, const keyboard::KeyboardLayout& layout);
  // The widget holding each step's content, in course order.
  const QList<QWidget*>& stepContents() const { return m_contents; }

 private:
  QWidget* legend();
  QWidget* stepRow(const PathStep& step, std::optional<bool> railWalked,
                   const keyboard::KeyboardLayout& layout);
  QWidget* currentStep(const PathStep& step, const keyboard::KeyboardLayout& layout);
  QWidget* lockedStep(const PathStep& step);
  QWidget* openerStep(const PathStep& step);

  shell::ui::AppContext& m_context;
  QVBoxLayout* m_steps;
  QList<QWidget*> m_contents;
};

}  // namespace keystrel::course::ui
