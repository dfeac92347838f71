/*
 * Turns a round's weak keys into its two exercises. Keys the layout can type get key drills; if
 * there are none but the space is weak, the round uses words instead. With neither, the list is
 * empty.
 */
#include "practice/weak_key_drill.h"

#include "course/drills.h"
#include "course/key_groups.h"
#include "keyboard/character_targets.h"
#include "keyboard/layout_keys.h"

namespace keystrel::practice {
namespace {

using course::Exercise;
using course::ExerciseKind;

const QString kSpace = QStringLiteral(" ");
constexpr int kTroubleKeys = 3;
constexpr int kSpaceWords = 14;

QList<Exercise> keyExercises(const QStringList& keys, const QString& seed) {
  // The keys arrive weakest first, so the first three are the weakest. With five keys the second
  // exercise narrows to three and says "Now just the 3 giving you the most trouble."; with three
  // or fewer it repeats them all, so the prompt promises only a new order.
  const QStringList trouble = keys.mid(0, kTroubleKeys);
  const QString secondPrompt =
      trouble.size() == keys.size()
          ? QStringLiteral("Once more, in a new order.")
          : QStringLiteral("Now just the %1 giving you the most trouble.").arg(trouble.size());
  return {
      {QStringLiteral("weak-1"), ExerciseKind::Drill,
       course::keyDrill(keys, seed + QStringLiteral("-1")),
       QStringLiteral("Your weakest keys, mixed with the home keys beside them."), keys},
      {QStringLiteral("weak-2"), ExerciseKind::Drill,
       course::keyDrill(trouble, seed + QStringLiteral("-2")), secondPrompt, trouble},
  };
}

// The space lives between words, so words are where it is practised.
QList<Exercise> spaceExercises(const QString& seed, const keyboard::KeyboardLayout& layout) {
  // The words draw on all the layout's letters because the space alone is being practised, and it
  // is the only key the exercises name.
  const QStringList letters = keyboard::baseCharacters(course::KeyGroups::allLetters, layout);
  return {
      {QStringLiteral("weak-1"),
       ExerciseKind::Words,
       course::wordDrill(letters, seed + QStringLiteral("-1"), kSpaceWords),
       QStringLiteral("Your weakest key is the space bar. Tap it with your thumb after every "
                      "word."),
       {kSpace}},
      {QStringLiteral("weak-2"),
       ExerciseKind::Words,
       course::wordDrill(letters, seed + QStringLiteral("-2"), kSpaceWords),
       QStringLiteral("Once more, in a new order."),
       {kSpace}},
  };
}

}  // namespace

QStringList drillableWeakKeys(const QStringList& weakKeys, const keyboard::KeyboardLayout& layout) {
  QStringList keys;
  // Keeps the order of the input, which keyExercises relies on to pick the weakest.
  for (const QString& key : weakKeys)
    if (key != kSpace && keyboard::targetForCharacter(key, layout)) keys.append(key);
  return keys;
}

QList<Exercise> weakKeyExercises(const QStringList& weakKeys, const QString& roundSeed,
                                 const keyboard::KeyboardLayout& layout) {
  const QStringList keys = drillableWeakKeys(weakKeys, layout);
  if (!keys.isEmpty()) return keyExercises(keys, roundSeed);
  // Reached only when no other key can be drilled. A weak space listed along with a drillable key
  // gets no word exercise.
  if (weakKeys.contains(kSpace)) return spaceExercises(roundSeed, layout);
  return {};
}

}  // namespace keystrel::practice
