#pragma once

#include <utility>

#include <QApplication>
#include <QList>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

#include "course/exercise_session.h"
#include "course/key_stats_recorder.h"
#include "course/learning_record_value.h"
#include "input/typing_action.h"
#include "keyboard/keyboard_layouts.h"
#include "shell/ui/controls/button.h"
#include "support/shell_services.h"

namespace keystrel::testing {

// Ten presses of each key, `wrong` of them wrong, as typed on the layout.
inline course::KeyStatsMap tenPressesEach(
    const QList<std::pair<QString, int>>& keys,
    const keyboard::KeyboardLayout& layout = keyboard::defaultLayout()) {
  course::KeyStatsRecorder recorder;
  for (const auto& [key, wrong] : keys)
    for (int press = 0; press < 10; ++press)
      recorder.record(key, press >= wrong, std::nullopt, layout);
  return recorder.snapshot();
}

inline shell::ui::Button* buttonNamed(const QWidget* in, const QString& text) {
  for (shell::ui::Button* button : in->findChildren<shell::ui::Button*>())
    if (button->text() == text) return button;
  return nullptr;
}

// A practice screen in a window of its own, over services in memory, with the learning
// record as another screen sees it.
struct PracticeScreenFixture {
  template <typename Screen>
  Screen* show(Screen* screen) {
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(screen);
    return screen;
  }
  void settle() {
    QApplication::processEvents();
    services.tasks.runAll();
  }

  ShellServices services;
  course::LearningRecordValue elsewhere{services.records, services.wallClock};
  QWidget window;
};

// Types the rest of the current exercise, every character right.
inline void typeRestOfExercise(course::ExerciseSession& session) {
  const int exercise = session.exerciseIndex();
  while (session.phase() == course::SessionPhase::Practice && session.exerciseIndex() == exercise) {
    const input::TypingState& typing = session.typing();
    session.apply(input::TypingAction::typed(typing.text.mid(typing.progress.cursor, 1)));
  }
}

// Types every exercise to the end; the first character of each wrong when asked.
inline void typeToTheEnd(course::ExerciseSession& session, bool missFirst = false) {
  while (session.phase() == course::SessionPhase::Practice) {
    if (missFirst) session.apply(input::TypingAction::typed(QStringLiteral("~")));
    typeRestOfExercise(session);
  }
}

}  // namespace keystrel::testing
