#pragma once

#include <optional>

#include <QString>

#include "course/next_step_panel.h"
#include "keyboard/key_target.h"

namespace keystrel::keyboard {
struct KeyboardLayout;
}

namespace keystrel::course {

class ExerciseSession;

// The words of an exercise session's views, worked out from its state so the widgets only
// show them.

// "Start home row".
QString startButtonLabel(const QString& title);

// The card of an intro that picks up from a checkpoint.
struct ResumeCard {
  QString heading;       // "You left this lesson partway through"
  QString body;          // "2 of 6 exercises done, 87.5% accurate so far. Pick up at ..."
  QString resumeLabel;   // "Resume at exercise 3"
  QString restartLabel;  // "Start from the beginning"
};
ResumeCard resumeCard(const ExerciseSession& session);

// One marker per exercise: those done, the one being typed and those ahead.
QList<CourseMarker> exerciseMarkers(int exerciseIndex, int exerciseCount);

// "Exercise 2 of 6".
QString exerciseCounter(const ExerciseSession& session);
// The live accuracy with at most one decimal and "%", or "not started" before a keystroke.
QString accuracyFigure(const ExerciseSession& session);

// The result's title and message by stars.
struct ResultWords {
  QString title;
  QString message;
};
ResultWords resultWords(int stars);

// What the explore surface shows for the explored key.
struct ExploreView {
  std::optional<keyboard::KeyTarget> target;  // the lit key cap, when the key has one
  QString keyLabel;                           // on the cap
  QString fingerLine;                         // "Use your left pinky"
  QString message;       // the line shown without a cap, or "Press another key to keep ..."
  QString tryLine;       // under an "other:" key's message
  QString announcement;  // for screen readers; empty when nothing was pressed
};
ExploreView exploreView(const std::optional<QString>& exploredKey,
                        const keyboard::KeyboardLayout& layout);

}  // namespace keystrel::course
