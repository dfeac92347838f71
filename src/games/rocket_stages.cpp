/*
 * Defines the fixed table of rocket stages and the rules worked out from it. A flight looks its
 * stage up by id, turns it into pools of letters and words for the player's layout, and measures
 * its checkpoints from the number of completed targets. The table is built once and never changed,
 * so the other functions keep no state of their own. Challenges use no stage for their speed, only
 * a pace by difficulty.
 */
#include "games/rocket_stages.h"

#include "games/row_key_sets.h"
#include "keyboard/layout_keys.h"

namespace keystrel::games {

QLatin1StringView rocketModeId(RocketMode mode) {
  return mode == RocketMode::Lives ? QLatin1StringView("lives") : QLatin1StringView("relaxed");
}

QLatin1StringView rocketThemeId(RocketTheme theme) {
  switch (theme) {
    case RocketTheme::Sky:
      return QLatin1StringView("sky");
    case RocketTheme::Moon:
      return QLatin1StringView("moon");
    case RocketTheme::Stars:
      return QLatin1StringView("stars");
    case RocketTheme::Mars:
      return QLatin1StringView("mars");
    case RocketTheme::Saturn:
      return QLatin1StringView("saturn");
    case RocketTheme::Deep:
      // Deep shares the return after the switch, which also gives a value outside the enum an id.
      // Without a default label, compilers can warn about a theme added but not handled here.
      break;
  }
  return QLatin1StringView("deep");
}

const QList<RocketStage>& rocketStages() {
  using namespace RowKeySets;
  using K = RocketStageKind;
  using T = RocketTheme;
  // Letter stages carry a word range too, because rocketStagePools fills both pools whatever the
  // kind of the stage.
  const WordLengthRange three{3, 3};
  // Made on the first call and kept until the program ends, so pointers from rocketStageById stay
  // valid.
  static const QList<RocketStage> stages{
      {1,
       "Launch Pad",
       "F, J, D and K to get off the ground.",
       K::Letters,
       {"f", "j", "d", "k"},
       three,
       10,
       {"Lift-off", "Cloud Zone", "Above the Clouds"},
       T::Sky,
       0.45,
       false},
      {2,
       "First Flight",
       "The whole home row, up to the Moon.",
       K::Letters,
       home(),
       three,
       12,
       {"Low Orbit", "Halfway", "The Moon"},
       T::Moon,
       0.55,
       false},
      {3,
       "Star Field",
       "Home and top rows, out among the stars.",
       K::Letters,
       home() + top(),
       three,
       14,
       {"Past the Moon", "Comet Trail", "Star Field"},
       T::Stars,
       0.65,
       false},
      {4,
       "Red Planet",
       "Every letter, all the way to Mars.",
       K::Letters,
       letters(),
       three,
       16,
       {"Asteroid Belt", "Dusty Skies", "Mars"},
       T::Mars,
       0.75,
       false},
      {5,
       "Ringed Planet",
       "Letters and numbers, on to Saturn.",
       K::Letters,
       letters() + numbers(),
       three,
       16,
       {"Gas Clouds", "The Rings", "Saturn"},
       T::Saturn,
       0.85,
       false},
      {6,
       "Short Words",
       "Three-letter words, one character at a time.",
       K::Words,
       {},
       three,
       8,
       {"Lift-off", "Cloud Zone", "The Moon"},
       T::Moon,
       0.55,
       false},
      {7,
       "Word Orbit",
       "Three and four letters. Read the word, then type it.",
       K::Words,
       {},
       {3, 4},
       8,
       {"Low Orbit", "Comet Trail", "Star Field"},
       T::Stars,
       0.65,
       false},
      {8,
       "Long Haul",
       "Five and six letters, out to Mars.",
       K::Words,
       {},
       {5, 6},
       8,
       {"Asteroid Belt", "Dusty Skies", "Mars"},
       T::Mars,
       0.75,
       false},
      {9,
       "Deep Words",
       "Six letters and up, all the way to Saturn.",
       K::Words,
       {},
       {6, 8},
       6,
       {"Gas Clouds", "The Rings", "Saturn"},
       T::Saturn,
       0.85,
       false},
      {10,
       "Mixed Mission",
       "Letters and words together, into deep space.",
       K::Mixed,
       letters(),
       {3, 8},
       14,
       {"Past Saturn", "The Dark", "Deep Space"},
       T::Deep,
       1,
       false},
      {11,
       "Weak-key Run",
       "The keys you miss most, from your own practice.",
       K::Letters,
       {},
       three,
       14,
       {"Lift-off", "Comet Trail", "Star Field"},
       T::Stars,
       0.8,
       true},
      {12,
       "Weak-key Words",
       "Words built around the keys you miss most.",
       K::Words,
       {},
       {3, 8},
       8,
       {"Asteroid Belt", "The Dark", "Deep Space"},
       T::Deep,
       0.9,
       true},
  };
  return stages;
}

const RocketStage* rocketStageById(int id) {
  for (const RocketStage& stage : rocketStages()) {
    if (stage.id == id) return &stage;
  }
  return nullptr;
}

// Relies on the ids running from 1 to 12 without a gap: after 12 it looks for 13, finds nothing
// and returns null.
const RocketStage* nextRocketStage(int id) {
  return rocketStageById(id + 1);
}

RocketPools rocketStagePools(const RocketStage& stage, const QStringList& weakKeys,
                             const keyboard::KeyboardLayout& layout) {
  // An ordinary stage ignores the weak keys. Its keys are positions, so they are first turned into
  // characters of the layout; the word stages have no keys and give an empty list here.
  if (!stage.personalised)
    return {keyboard::baseCharacters(stage.keys, layout), wordsInLengthRange(stage.wordLengths),
            false};
  // With no weak keys yet, the letters come from the home row and the flag is set so that callers
  // can tell the player.
  if (weakKeys.isEmpty())
    return {keyboard::baseCharacters(RowKeySets::home(), layout), wordsWithWeakKeys(weakKeys),
            true};
  // Weak keys are already characters of the layout, so they must not go through baseCharacters
  // again.
  return {weakKeys, wordsWithWeakKeys(weakKeys), false};
}

int rocketCheckpointsReached(int completedTargets, int stageTargets) {
  int reached = 0;
  for (int i = 0; i < kRocketCheckpoints; ++i) {
    // Adding 2 before dividing by 3 rounds up in whole numbers. For 14 targets the checkpoints
    // fall due at 16/3 = 5, 30/3 = 10 and 44/3 = 14, so the last one is met only by the final
    // target.
    const int due = (stageTargets * (i + 1) + kRocketCheckpoints - 1) / kRocketCheckpoints;
    if (completedTargets >= due) ++reached;
  }
  return reached;
}

// The pace rises with the difficulty: 0.45, 0.6, 0.75, 0.9, 1.1. Easy takes the 0.6 after the
// switch, as would a value outside the enum.
double rocketChallengePace(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Beginner:
      return 0.45;
    case Difficulty::Medium:
      return 0.75;
    case Difficulty::Hard:
      return 0.9;
    case Difficulty::Expert:
      return 1.1;
    case Difficulty::Easy:
      break;
  }
  return 0.6;
}

}  // namespace keystrel::games
