#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

namespace keystrel::course {

enum class Difficulty { Beginner, Intermediate, Advanced };

// "beginner", "intermediate" or "advanced".
QString difficultyId(Difficulty difficulty);
// "Beginner", "Intermediate" or "Advanced".
QString difficultyLabel(Difficulty difficulty);

// Only `Explore` is run differently: it has no text, the learner presses keys to see their
// fingers. The other kinds are all typed as text.
enum class ExerciseKind { Explore, Drill, Words, Sentence };

// "explore", "drill", "words" or "sentence".
QString exerciseKindId(ExerciseKind kind);

struct Exercise {
  QString id;  // unique within its lesson
  ExerciseKind kind = ExerciseKind::Drill;
  QString content;  // the text to type; empty for Explore
  QString prompt;
  QStringList focusKeys;  // shown beside the prompt; lessons have none, weak-key drills do

  bool operator==(const Exercise&) const = default;
};

struct Lesson {
  QString id;
  int order = 0;  // 1 to 10
  QString title;
  QString summary;
  QString description;
  Difficulty difficulty = Difficulty::Beginner;
  std::optional<QString> requiredLesson;  // the lesson to finish first
  QStringList keys;                       // key codes, lit on the keyboard drawing
  QStringList intro;                      // three lines before the first exercise
  QList<Exercise> exercises;
  double passingAccuracy = 0;  // percent; the first lesson has no score

  bool operator==(const Lesson&) const = default;
};

}  // namespace keystrel::course
