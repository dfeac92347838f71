#pragma once

#include <QWidget>

#include "typing/personal_best.h"
#include "typing/test_result.h"

class QLabel;

namespace keystrel::shell::ui {
struct AppContext;
class Button;
}  // namespace keystrel::shell::ui

namespace keystrel::typing::ui {

// A finished test: how it stands against the best, its figures, and the ways on.
class TestResultView : public QWidget {
  Q_OBJECT

 public:
  struct Content {
    TestResult result;
    BestComparison best;
    int rawWpm = 0;
    bool saved = true;
  };

  TestResultView(shell::ui::AppContext& context, const Content& content, QWidget* parent = nullptr);

  shell::ui::Button* tryAgainButton() const { return m_tryAgain; }
  shell::ui::Button* historyButton() const { return m_history; }
  // The badge or the hint beside the heading; empty when neither applies.
  QString standing() const;
  bool showsNotSavedNote() const;

 Q_SIGNALS:
  void tryAgain();
  void viewHistory();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* m_standing = nullptr;  // the badge, the hint, or nothing
  QLabel* m_notSaved = nullptr;
  shell::ui::Button* m_tryAgain;
  shell::ui::Button* m_history;
};

}  // namespace keystrel::typing::ui
