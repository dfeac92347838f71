#pragma once

#include <QList>

#include "shell/ui/screen_page.h"

class QVBoxLayout;

namespace keystrel::course {
class LearningRecordValue;
}
namespace keystrel::progress::ui {
class FocusNextCard;
}
namespace keystrel::typing {
class TestHistoryValue;
}

namespace keystrel::home::ui {

class NextStepBanner;
class ScreenLinkCard;
class SoFarSection;

// "Your learning space": the next step in the course, how the learner is getting on (or how
// the program works, for someone new), the keys to work on, and a way to every area. It follows
// the records as they change anywhere.
class HomeScreen : public shell::ui::ScreenPage {
  Q_OBJECT

 public:
  explicit HomeScreen(shell::ui::AppContext& context, QWidget* parent = nullptr);

  NextStepBanner* nextStep() const { return m_nextStep; }
  // Null while the learner is new.
  SoFarSection* soFar() const { return m_soFar; }
  // Null for a new learner.
  QWidget* howItWorks() const { return m_howItWorks; }
  // Null while there are no weak keys.
  progress::ui::FocusNextCard* focusNext() const { return m_focusNext; }
  const QList<ScreenLinkCard*>& goToCards() const { return m_goTo; }

 private:
  void refresh();
  QWidget* goToSection();
  QWidget* closingLine();
  void showSummary(bool newLearner);
  void showFocusNext(bool shown);

  shell::ui::AppContext& m_context;
  course::LearningRecordValue* m_record;
  typing::TestHistoryValue* m_history;
  NextStepBanner* m_nextStep;
  QWidget* m_summarySlot;
  QVBoxLayout* m_summaryLayout;
  SoFarSection* m_soFar = nullptr;
  QWidget* m_howItWorks = nullptr;
  QWidget* m_focusSlot;
  progress::ui::FocusNextCard* m_focusNext = nullptr;
  QList<ScreenLinkCard*> m_goTo;
};

}  // namespace keystrel::home::ui
