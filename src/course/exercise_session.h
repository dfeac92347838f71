#pragma once

#include <functional>
#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "course/explore_keys.h"
#include "course/keystroke_path.h"
#include "course/learning_record.h"
#include "course/lesson.h"
#include "course/session_outcome.h"
#include "course/session_sound.h"
#include "input/typing_input_driver.h"
#include "input/typing_state.h"
#include "keyboard/key_target.h"

namespace keystrel::keyboard {
struct KeyboardLayout;
}

namespace keystrel::course {

enum class SessionPhase { Intro, Practice, Result };

// What the screen that opens a session gives it.
struct SessionInputs {
  QString title;                                     // named in the start button
  const keyboard::KeyboardLayout* layout = nullptr;  // the default layout when null
  QStringList intro;                                 // none starts the practice at once
  QList<Exercise> exercises;
  double passingAccuracy = 0;        // percent
  std::optional<Checkpoint> resume;  // where to pick up; ignored unless it fits the exercises
};

// What a session tells its screen. Every handler may be left empty.
struct SessionHandlers {
  std::function<void(const SessionResult&)> onComplete;         // once per finish
  std::function<void(const CheckpointProgress&)> onCheckpoint;  // after all but the last
  std::function<void()> onStartOver;                            // before a retry resets
  std::function<void(SessionSound)> onSound;
  std::function<void(const QString&)> onAnnounce;  // for screen readers
};

// Runs a lesson's or a drill's exercises one after another, judging every keystroke, with no
// clock: an introduction, each exercise typed to its end (or explored), then the result. The
// keystrokes and errors run across the whole session, including what a checkpoint carried in.
class ExerciseSession {
 public:
  ExerciseSession(core::Timers& timers, SessionInputs inputs, SessionHandlers handlers = {});
  ExerciseSession(const ExerciseSession&) = delete;
  ExerciseSession& operator=(const ExerciseSession&) = delete;

  // Called after every change the screen shows.
  void setOnChanged(std::function<void()> onChanged) { m_onChanged = std::move(onChanged); }

  // The intro's button: practise from where the session stands (a resumed one included).
  void start();
  // "Try again", and "Start from the beginning" on a resumed intro: tells the screen to start
  // over, then practises from exercise 0 with nothing counted.
  void retry();
  // "I am ready to type": moves past an explore exercise.
  void finishExplore();

  // The typing area's three events, joined so every keystroke applies once. Closed outside
  // practice and while a key is explored.
  input::TypingInputDriver& driver() { return m_driver; }
  void apply(const input::TypingAction& action);

  // A window key-down while a key is explored, with where the focus is; true when the
  // platform's own handling of the key must be suppressed.
  bool windowKeyDown(const input::KeyEvent& event, FocusPlace focus);
  // A key pressed on the explore surface, by its name and physical code; true when handled.
  bool explorePress(const QString& key, const QString& code);

  SessionPhase phase() const { return m_phase; }
  const QString& title() const { return m_inputs.title; }
  const QStringList& intro() const { return m_inputs.intro; }
  const keyboard::KeyboardLayout& layout() const;
  int exerciseIndex() const { return m_exerciseIndex; }
  int exerciseCount() const { return static_cast<int>(m_inputs.exercises.size()); }
  const Exercise& exercise() const;
  bool exploring() const;  // an explore exercise is shown in practice
  bool resumed() const { return m_resumed; }

  // The current exercise's text, marks and cursor, as the typing area shows them.
  const input::TypingState& typing() const { return m_typing; }
  int keystrokes() const { return m_doneKeystrokes + m_typing.progress.keystrokes; }
  int errors() const { return m_doneErrors + m_typing.progress.errors; }
  // Of everything typed so far, not rounded; 100 before the first keystroke.
  double accuracy() const;
  // The cursor as a whole percentage of the text; 0 for an empty text.
  int donePercent() const;

  std::optional<keyboard::KeyTarget> hint() const;
  const std::optional<QString>& pressedCode() const { return m_keystrokes.flash().pressedCode(); }
  const std::optional<keyboard::PressFeedback>& pressFeedback() const {
    return m_keystrokes.flash().feedback();
  }
  // The last character, modifier code or "other:" key explored, and how many presses so far.
  const std::optional<QString>& exploredKey() const { return m_exploredKey; }
  int exploreCount() const { return m_exploreCount; }

  const std::optional<SessionResult>& result() const { return m_result; }

 private:
  void begin(int exerciseIndex);
  void typeCharacter(const QString& typed);
  void exploreCharacter(const QString& typed);
  void advance();
  void finish();
  void sound(SessionSound sound);
  void changed();

  SessionInputs m_inputs;
  SessionHandlers m_handlers;
  std::function<void()> m_onChanged;
  input::TypingInputDriver m_driver;
  KeystrokePath m_keystrokes;

  SessionPhase m_phase = SessionPhase::Intro;
  int m_exerciseIndex = 0;
  bool m_resumed = false;
  input::TypingState m_typing;
  int m_doneKeystrokes = 0;  // of the exercises before this one
  int m_doneErrors = 0;
  std::optional<QString> m_exploredKey;
  int m_exploreCount = 0;
  std::optional<SessionResult> m_result;
};

}  // namespace keystrel::course
