/*
 * Declares the widget that owns a typing test controller, together with the settings, history and
 * learning record values, and keeps pointers to the parts on screen. Outside code reaches the
 * controller and those parts through inline accessors, which hand out what the view holds and do
 * no work of their own.
 */
#pragma once

#include <memory>

#include <QWidget>

#include "typing/personal_best.h"
#include "typing/typing_test_controller.h"

class QLabel;
class QVBoxLayout;

namespace keystrel::course {
class LearningRecordValue;
}
namespace keystrel::keyboard::ui {
class PracticeAidsPanel;
}
namespace keystrel::shell::ui {
struct AppContext;
class Button;
class LiveAnnouncer;
}  // namespace keystrel::shell::ui
namespace keystrel::sounds {
class SwitchedSoundPlayer;
}

namespace keystrel::input::ui {
class TypingArea;
}
namespace keystrel::typing {
class TestHistoryValue;
class TestSettingsValue;
}  // namespace keystrel::typing

namespace keystrel::typing::ui {

class TestResultView;
class TestStatsBar;

// The test itself: live figures, the passage or the result, the controls and the practice
// aids, all following one controller.
class TypingTestView : public QWidget {
  Q_OBJECT

 public:
  explicit TypingTestView(shell::ui::AppContext& context, QWidget* parent = nullptr);
  // Has to be defined where the value classes are complete, because unique_ptr cannot delete types
  // that are only forward declared here.
  ~TypingTestView() override;

  TypingTestController& controller() { return *m_controller; }
  // Can be null, as resultView() can: both pointers start out empty, so check before use.
  input::ui::TypingArea* typingArea() const { return m_area; }
  TestResultView* resultView() const { return m_result; }
  TestStatsBar* statsBar() const { return m_stats; }
  shell::ui::Button* restartButton() const { return m_restart; }
  QString announcement() const;

 private:
  void finished(const TestResult& result, const course::KeyStatsMap& keyStats);
  void followSettings();
  void refresh();
  void showAttempt();
  void showResult();

  // Held by reference, so the context must outlive the view.
  shell::ui::AppContext& m_context;
  std::unique_ptr<TestSettingsValue> m_settings;
  std::unique_ptr<TestHistoryValue> m_history;
  std::unique_ptr<course::LearningRecordValue> m_learning;
  sounds::SwitchedSoundPlayer* m_sounds;
  // Declared after the values above, so it is destroyed before them.
  std::unique_ptr<TypingTestController> m_controller;
  BestComparison m_best;
  bool m_saved = true;

  QVBoxLayout* m_column;
  TestStatsBar* m_stats;
  input::ui::TypingArea* m_area = nullptr;
  TestResultView* m_result = nullptr;
  int m_shownTestId = -1;
  QWidget* m_controls;
  QWidget* m_lengthHint;
  QWidget* m_lengthButton;
  shell::ui::Button* m_restart;
  keyboard::ui::PracticeAidsPanel* m_aids;
  shell::ui::LiveAnnouncer* m_announcer;
};

}  // namespace keystrel::typing::ui
