/*
 * Turns a practice category into the exercises that one drill runs. practiceExercises first maps
 * the category's keys to the characters to type on the layout, then passes them to the builder
 * chosen by the category's build kind. The builders get their texts from the course drill
 * functions and add ids and instructions. Each seeded text takes the drill's seed plus a suffix of
 * its own, so one seed settles the whole drill while its texts are still drawn separately.
 */
#include "practice/practice_exercises.h"

#include "course/drills.h"
#include "keyboard/layout_keys.h"

namespace keystrel::practice {
namespace {

using course::Exercise;
using course::ExerciseKind;

constexpr int kMixedGroups = 10;
constexpr int kKeyWords = 10;
constexpr int kWordCount = 14;
constexpr int kSentenceCount = 2;

// The repeat and alternate texts take no seed, so they depend on the keys alone. The other two are
// seeded: with the seed "s", the mixed groups come from "s-mixed" and the words from "s-words".
QList<Exercise> keyExercises(const QString& id, const QStringList& keys, const QString& seed) {
  return {
      {id + QStringLiteral("-repeat"),
       ExerciseKind::Drill,
       course::repeatDrill(keys),
       QStringLiteral("One key at a time. Return each finger to its home key."),
       {}},
      {id + QStringLiteral("-alternate"),
       ExerciseKind::Drill,
       course::alternateDrill(keys),
       QStringLiteral("Now move between neighbouring keys."),
       {}},
      {id + QStringLiteral("-mixed"),
       ExerciseKind::Drill,
       course::mixedDrill(keys, seed + QStringLiteral("-mixed"), kMixedGroups),
       QStringLiteral("Any key, in any order. No pattern to lean on."),
       {}},
      {id + QStringLiteral("-words"),
       ExerciseKind::Words,
       course::wordDrill(keys, seed + QStringLiteral("-words"), kKeyWords),
       QStringLiteral("Words built from these keys."),
       {}},
  };
}

// Both exercises ask for 14 words from the same keys. The suffix is the one thing that sets their
// seeds apart; without it the second would repeat the first.
QList<Exercise> wordExercises(const QString& id, const QStringList& keys, const QString& seed) {
  return {
      {id + QStringLiteral("-1"),
       ExerciseKind::Words,
       course::wordDrill(keys, seed + QStringLiteral("-1"), kWordCount),
       QStringLiteral("Common words. Let your fingers find the keys."),
       {}},
      {id + QStringLiteral("-2"),
       ExerciseKind::Words,
       course::wordDrill(keys, seed + QStringLiteral("-2"), kWordCount),
       QStringLiteral("Keep going, and keep every finger on its own keys."),
       {}},
  };
}

// Takes no keys: the sentences are not limited to the category's own.
QList<Exercise> sentenceExercises(const QString& id, const QString& seed) {
  return {
      {id + QStringLiteral("-1"),
       ExerciseKind::Sentence,
       course::sentenceDrill(seed + QStringLiteral("-1"), kSentenceCount),
       QStringLiteral("Type the sentences exactly, capitals included."),
       {}},
      {id + QStringLiteral("-2"),
       ExerciseKind::Sentence,
       course::sentenceDrill(seed + QStringLiteral("-2"), kSentenceCount),
       QStringLiteral("Two more. Read a word ahead of the one you are typing."),
       {}},
  };
}

}  // namespace

QStringList practiceCharacters(const PracticeCategory& category,
                               const keyboard::KeyboardLayout& layout) {
  // Here the entries of keys are returned as the characters to type, without a lookup in the
  // layout.
  if (category.id == QStringLiteral("numbers")) return category.keys;
  return keyboard::baseCharacters(category.keys, layout);
}

QList<Exercise> practiceExercises(const PracticeCategory& category, const QString& seed,
                                  const keyboard::KeyboardLayout& layout) {
  const QStringList keys = practiceCharacters(category, layout);
  switch (category.build) {
    case PracticeBuild::Keys:
      return keyExercises(category.id, keys, seed);
    case PracticeBuild::Words:
      return wordExercises(category.id, keys, seed);
    case PracticeBuild::Sentences:
      break;
  }
  // Reached by the Sentences case, and it gives the function a result on every path through the
  // switch.
  return sentenceExercises(category.id, seed);
}

}  // namespace keystrel::practice
