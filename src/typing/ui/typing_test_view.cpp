/*
 * Runs the timed test on screen. The controller holds the state of the test and reports changes to
 * refresh(), which puts either the typing area or the result view in the same slot of the column
 * and updates everything around it. When a test ends, finished() stores the result and leaves
 * m_best and m_saved for showResult(), so it has to run before the refresh that first sees the
 * result. Changes to the settings or the keyboard layout go to the controller, not straight to the
 * widgets.
 */
#include "typing/ui/typing_test_view.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "course/learning_record_value.h"
#include "input/ui/typing_area.h"
#include "input/ui/typing_area_style.h"
#include "keyboard/ui/practice_aids_panel.h"
#include "records/record_access.h"
#include "shell/interface_preferences.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/live_announcer.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "sounds/sound_catalogue.h"
#include "sounds/switched_sound_player.h"
#include "typing/durations.h"
#include "typing/test_history_value.h"
#include "typing/test_settings_value.h"
#include "typing/ui/test_length_button.h"
#include "typing/ui/test_result_view.h"
#include "typing/ui/test_stats_bar.h"

namespace keystrel::typing::ui {
namespace {

QString instructionsFor(int lengthSeconds) {
  return QStringLiteral(
             "Type the passage shown above. The clock starts on your first keystroke and runs for "
             "%1. Backspace corrects the previous character, though the mistake still counts "
             "towards your accuracy.")
      .arg(longDurationLabel(lengthSeconds));
}

}  // namespace

TypingTestView::TypingTestView(shell::ui::AppContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_settings(std::make_unique<TestSettingsValue>(context.records, context.wallClock))
    , m_history(std::make_unique<TestHistoryValue>(context.records))
    , m_learning(std::make_unique<course::LearningRecordValue>(context.records, context.wallClock))
    , m_sounds(new sounds::SwitchedSoundPlayer(sounds::interfaceSounds(), context.sounds,
                                               context.records, context.wallClock, this)) {
  const TestSettings settings = m_settings->settings();
  m_controller = std::make_unique<TypingTestController>(
      TypingTestController::Services{context.clock, context.timers, context.random,
                                     context.wallClock},
      TypingTestController::Settings{settings.duration, settings.textDifficulty,
                                     &context.preferences.currentLayout()},
      [this](const TestResult& result, const course::KeyStatsMap& keyStats) {
        finished(result, keyStats);
      },
      [this](bool matched) { m_sounds->playKeySound(matched); });

  m_stats = new TestStatsBar(context.palette, context.motion, this);

  m_controls = new QWidget(this);
  m_lengthButton = new TestLengthButton(context, m_controls);
  auto* hint = new QLabel(QStringLiteral("Finish or restart to change the length"), m_controls);
  shell::ui::applyTextStyle(hint, context.palette, shell::ui::kHintText);
  m_lengthHint = hint;
  m_restart =
      new shell::ui::Button(context.palette, QStringLiteral("Restart"), shell::ui::kOutlineButton,
                            shell::ui::kStandardButton, m_controls);
  // Reachable with Tab, but a click does not take the focus, so the typing area keeps it through a
  // restart by mouse.
  m_restart->setFocusPolicy(Qt::TabFocus);
  auto* controls = new QHBoxLayout(m_controls);
  controls->setContentsMargins(0, 0, 0, 0);
  controls->setSpacing(shell::ui::kSpace3);
  controls->addWidget(m_lengthButton);
  controls->addWidget(m_lengthHint);
  controls->addStretch(1);
  controls->addWidget(m_restart);

  m_aids = new keyboard::ui::PracticeAidsPanel(context, this);
  m_announcer = new shell::ui::LiveAnnouncer(this);

  m_column = new QVBoxLayout(this);
  m_column->setContentsMargins(0, 0, 0, 0);
  m_column->setSpacing(shell::ui::kSpace6);
  m_column->addWidget(m_stats);
  m_column->addWidget(m_controls);  // the passage or the result goes above this
  m_column->addWidget(m_aids);
  m_column->addWidget(m_announcer);

  connect(m_restart, &QAbstractButton::clicked, this, [this] { m_controller->restart(); });
  connect(m_settings.get(), &TestSettingsValue::changed, this, &TypingTestView::followSettings);
  connect(&context.preferences, &shell::InterfacePreferencesValue::layoutChanged, this,
          [this] { m_controller->setLayout(m_context.preferences.currentLayout()); });
  // Connected once all the widgets exist, because refresh() touches nearly all of them. The call
  // after it builds the first typing area, as m_area is still null.
  m_controller->setOnChanged([this] { refresh(); });
  refresh();
}

TypingTestView::~TypingTestView() = default;

// The signal does not say what changed, so the values are compared with the controller's. A change
// to another setting, such as sound, leaves the test alone.
void TypingTestView::followSettings() {
  const TestSettings settings = m_settings->settings();
  if (settings.duration != m_controller->lengthSeconds())
    m_controller->setLength(settings.duration);
  else if (settings.textDifficulty != m_controller->difficulty())
    m_controller->setDifficulty(settings.textDifficulty);
}

void TypingTestView::finished(const TestResult& result, const course::KeyStatsMap& keyStats) {
  // Compared before the result is added, or it would be measured against itself. With a best of 60
  // and a new 65, the comparison must see 60 to find a personal best.
  m_best = compareWithBest(m_history->history().stats().bestWpm, result.wpm);
  m_sounds->play(m_best.personalBest ? QStringLiteral("achievement") : QStringLiteral("complete"));
  m_history->addResult(result);
  m_learning->recordKeyStats(keyStats);
  // Read after both writes, so that the note in the result view reflects the state of the storage
  // once they have been made.
  m_saved = m_context.records.isSaving();
}

// Runs on every change the controller reports, so it must be cheap to repeat: the result view is
// built once per result, and the typing area only when there is none or the test id has moved on.
void TypingTestView::refresh() {
  const TypingTestController& test = *m_controller;
  if (test.result()) {
    if (!m_result) showResult();
  } else if (!m_area || m_shownTestId != test.testId()) {
    showAttempt();
  }
  // There is no typing area while a result is shown.
  if (m_area) m_area->setState(test.state());
  m_stats->show(test);
  const bool running = test.status() == input::TypingStatus::Running;
  m_lengthButton->setEnabled(!running);
  m_lengthHint->setVisible(running);
  m_aids->setCue({test.hint(), test.pressedCode(), test.pressFeedback()});
  const QString announcement = this->announcement();
  // Announced only when the text differs from the last one, otherwise screen readers would hear
  // "Test started." again with each keystroke.
  if (announcement != m_announcer->lastAnnouncement()) m_announcer->announce(announcement);
}

void TypingTestView::showAttempt() {
  // Must be read before the result view is deleted, since its focus goes with it.
  const bool hadFocus = m_result && m_result->isAncestorOf(QApplication::focusWidget());
  delete m_result;
  m_result = nullptr;
  delete m_area;
  m_area = new input::ui::TypingArea(m_context.motion,
                                     input::ui::typingAreaStyle(m_context.palette), this);
  m_area->setLines(3);
  m_area->setInstructions(instructionsFor(m_controller->lengthSeconds()));
  // The new area has no link to the test until it is given the controller's driver.
  m_area->setDriver(&m_controller->driver());
  // Index 1 is the slot between the stats and the controls, which showResult() uses too.
  m_column->insertWidget(1, m_area);
  m_shownTestId = m_controller->testId();
  m_stats->setVisible(true);
  m_controls->setVisible(true);
  // During construction the view is not yet visible, so building the first area does not grab the
  // focus. Later attempts take it, so that typing can begin at once.
  if (hadFocus || isVisible()) m_area->input()->setFocus(Qt::OtherFocusReason);
}

void TypingTestView::showResult() {
  delete m_area;
  m_area = nullptr;
  const TestResult& result = *m_controller->result();
  // Combines the controller's figures with what finished() worked out beforehand.
  m_result = new TestResultView(m_context, {result, m_best, m_controller->rawWpm(), m_saved}, this);
  connect(m_result, &TestResultView::tryAgain, this, [this] { m_controller->restart(); });
  connect(m_result, &TestResultView::viewHistory, this,
          [this] { m_context.navigation.navigate(shell::ScreenId::History); });
  m_column->insertWidget(1, m_result);
  // The result view has its own figures, a way to try again and a length button, so the stats and
  // controls would only repeat them. showAttempt() brings them back.
  m_stats->setVisible(false);
  m_controls->setVisible(false);
  m_result->tryAgainButton()->setFocus(Qt::OtherFocusReason);
}

// Gives one fixed text per stage and leaves out live figures, so that refresh() can tell a new
// stage by comparing texts.
QString TypingTestView::announcement() const {
  const TypingTestController& test = *m_controller;
  if (const auto& result = test.result())
    return QStringLiteral("Test finished. %1 words per minute at %2 percent accuracy.")
        .arg(result->wpm)
        .arg(result->accuracy);
  if (test.status() == input::TypingStatus::Running) return QStringLiteral("Test started.");
  return QStringLiteral("Ready. Start typing to begin.");
}

}  // namespace keystrel::typing::ui
