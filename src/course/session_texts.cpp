/*
 * Works out the words, markers and key hints for a session's views from the session's state, a
 * star count or the explored key. Nothing is stored here and the session is only read, so callers
 * ask again after a change. Exercise indexes count from 0, while the texts count from 1.
 */
#include "course/session_texts.h"

#include "core/number_format.h"
#include "course/exercise_session.h"
#include "course/explore_keys.h"
#include "input/accuracy.h"
#include "keyboard/character_targets.h"
#include "keyboard/finger.h"
#include "keyboard/key_label.h"
#include "keyboard/modifier_keys.h"

namespace keystrel::course {
namespace {

std::optional<keyboard::KeyTarget> exploredTarget(const QString& exploredKey,
                                                  const keyboard::KeyboardLayout& layout) {
  // This test comes first because a prefixed key is also longer than one unit and would otherwise
  // be looked up as a modifier.
  if (isOtherKey(exploredKey)) return std::nullopt;
  if (exploredKey.size() > 1) return keyboard::modifierTarget(exploredKey, layout);
  return keyboard::targetForCharacter(exploredKey, layout);
}

}  // namespace

QString startButtonLabel(const QString& title) {
  return QStringLiteral("Start ") + title.toLower();
}

ResumeCard resumeCard(const ExerciseSession& session) {
  // The index of the current exercise is also the number done: at index 2, two exercises are
  // finished and the card offers exercise 3.
  const int done = session.exerciseIndex();
  const QString next = QString::number(done + 1);
  // The next number is held as text because the last arg call fills %3 and %4 together, and that
  // form takes strings.
  return {
      QStringLiteral("You left this lesson partway through"),
      QStringLiteral("%1 of %2 exercises done, %3% accurate so far. Pick up at exercise %4, or "
                     "begin again.")
          .arg(done)
          .arg(session.exerciseCount())
          .arg(core::formatOneDecimal(session.accuracy()), next),
      QStringLiteral("Resume at exercise ") + next,
      QStringLiteral("Start from the beginning"),
  };
}

// Index 1 of 3 gives Done, Here, Ahead. An index equal to the count marks all as done with none
// here, and a count of 0 gives an empty list.
QList<CourseMarker> exerciseMarkers(int exerciseIndex, int exerciseCount) {
  QList<CourseMarker> markers;
  for (int i = 0; i < exerciseCount; ++i) {
    markers.append(i < exerciseIndex    ? CourseMarker::Done
                   : i == exerciseIndex ? CourseMarker::Here
                                        : CourseMarker::Ahead);
  }
  return markers;
}

QString exerciseCounter(const ExerciseSession& session) {
  return QStringLiteral("Exercise %1 of %2")
      .arg(session.exerciseIndex() + 1)
      .arg(session.exerciseCount());
}

QString accuracyFigure(const ExerciseSession& session) {
  // Before the first keystroke there is nothing to measure, and a percentage would look like a
  // score.
  if (session.keystrokes() == 0) return QStringLiteral("not started");
  return core::formatOneDecimal(session.accuracy()) + QLatin1Char('%');
}

ResultWords resultWords(int stars) {
  switch (stars) {
    case 3:
      return {QStringLiteral("Perfect work"),
              QStringLiteral("You used the right finger nearly every time. That is exactly how "
                             "touch typing is built.")};
    case 2:
      return {QStringLiteral("Well done"),
              QStringLiteral("Most keys were right. Slow down a little on the ones that caught "
                             "you out and they will stick.")};
    case 1:
      return {QStringLiteral("Good start"),
              QStringLiteral("You got through it. Try again a bit slower and aim to keep every "
                             "finger on its own keys.")};
    // 0 stars, and a value outside 1 to 3, get the words after the switch.
    default:
      break;
  }
  return {QStringLiteral("Keep going"),
          QStringLiteral("This one needs another go. Watch the hand guide and let it show you "
                         "the finger before you press.")};
}

// Fills the view step by step and returns early, so fields that do not apply stay empty; with no
// explored key only the message is set.
ExploreView exploreView(const std::optional<QString>& exploredKey,
                        const keyboard::KeyboardLayout& layout) {
  ExploreView view;
  view.message =
      QStringLiteral("Press any key on your keyboard to see which finger it belongs to.");
  if (!exploredKey) return view;
  if (isOtherKey(*exploredKey)) {
    // The rest after the prefix tells a dead key from other keys. Only the visible message
    // differs; the hint and the announcement are the same for both.
    const QString name = exploredKey->mid(kOtherKeyPrefix.size());
    view.message = name == kDeadKey
                       ? QStringLiteral("That key puts an accent on the next letter.")
                       : QStringLiteral("That key is not on the part of the keyboard drawn below.");
    view.tryLine = QStringLiteral("Try a letter, a number, Shift, Enter or the space bar.");
    view.announcement = QStringLiteral("That key is not on the keyboard drawn below.");
    return view;
  }
  view.target = exploredTarget(*exploredKey, layout);
  // A key without a target on this layout keeps the opening invitation and gets no cap, finger
  // line or announcement.
  if (!view.target) return view;
  // Lower case because the finger's name stands inside the sentences below.
  const QString finger = keyboard::fingerName(view.target->finger).toLower();
  view.keyLabel = keyboard::keyLabel(view.target->key, layout);
  view.fingerLine = QStringLiteral("Use your ") + finger;
  view.message = QStringLiteral("Press another key to keep exploring.");
  view.announcement = QStringLiteral("%1 is pressed with your %2.").arg(view.keyLabel, finger);
  return view;
}

}  // namespace keystrel::course
