/*
 * Maps the difficulty and exercise kinds to fixed lowercase ids, and derives the difficulty's
 * display label from its id.
 */
#include "course/lesson.h"

namespace keystrel::course {

QString difficultyId(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Beginner:
      return QStringLiteral("beginner");
    case Difficulty::Intermediate:
      return QStringLiteral("intermediate");
    case Difficulty::Advanced:
      return QStringLiteral("advanced");
  }
  // Reached only by a value outside the named ones, as the cases above cover them all.
  return {};
}

QString difficultyLabel(Difficulty difficulty) {
  QString label = difficultyId(difficulty);
  // Needs a named difficulty, since any other has an empty id with no first character to raise;
  // "beginner" becomes "Beginner".
  label[0] = label[0].toUpper();
  return label;
}

QString exerciseKindId(ExerciseKind kind) {
  switch (kind) {
    case ExerciseKind::Explore:
      return QStringLiteral("explore");
    case ExerciseKind::Drill:
      return QStringLiteral("drill");
    case ExerciseKind::Words:
      return QStringLiteral("words");
    case ExerciseKind::Sentence:
      return QStringLiteral("sentence");
  }
  return {};
}

}  // namespace keystrel::course
