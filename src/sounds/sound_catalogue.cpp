/*
 * Holds three fixed tables of named sounds and the lookup by name that works on them. Each table
 * is built on the first call and shared from then on, so references to it, and entry pointers
 * found in it, can be kept. A name means something only together with its table: "wrong" stands in
 * two of them with different clips and volumes.
 */
#include "sounds/sound_catalogue.h"

namespace keystrel::sounds {

const SoundCatalogue& interfaceSounds() {
  static const SoundCatalogue catalogue{
      {"keyPress", {"key-press.wav", "key-press-2.wav", "key-press-3.wav"}, 0.45, 0.1, true},
      {"wrong", {"wrong.wav"}, 0.34, 0.06, true},
      {"complete", {"test-complete.wav"}, 0.46},
      {"achievement", {"achievement.wav"}, 0.5},
  };
  return catalogue;
}

const SoundCatalogue& gameSounds() {
  static const QStringList correct{"game/correct-1.wav", "game/correct-2.wav",
                                   "game/correct-3.wav"};
  // "correct" and "correctCharacter" share their files, so warming the eager first also readies
  // the second in a loader keyed by file name.
  static const SoundCatalogue catalogue{
      {"spawn", {"game/spawn.wav"}, 0.22, 0.1, true},
      {"correct", correct, 0.35, 0.0, true},
      {"correctCharacter", correct, 0.2},
      {"wrong", {"game/wrong.wav"}, 0.2, 0.05, true},
      {"setback", {"game/setback.wav"}, 0.34, 0.04},
      {"streak", {"game/streak.wav"}, 0.3},
      {"levelComplete", {"game/level-complete.wav"}, 0.4},
      {"newBest", {"game/new-best.wav"}, 0.42},
      {"button", {"game/button.wav"}, 0.15, 0.08, true},
  };
  return catalogue;
}

const SoundCatalogue& clickSounds() {
  static const SoundCatalogue catalogue{
      {"navigate", {"click-soft.mp3"}, 0.35},      {"click", {"click-001.mp3"}, 0.3},
      {"select", {"select-001.mp3"}, 0.3},         {"switchOn", {"switch-on.mp3"}, 0.3},
      {"switchOff", {"switch-off.mp3"}, 0.3},      {"open", {"open-002.mp3"}, 0.25},
      {"close", {"close-002.mp3"}, 0.25},          {"tourStep", {"card-slide-2.mp3"}, 0.3},
      {"tourDone", {"confirmation-003.mp3"}, 0.3},
  };
  return catalogue;
}

// The result points into `catalogue` and is valid only as long as that list is neither changed nor
// destroyed.
const SoundEntry* findSound(const SoundCatalogue& catalogue, const QString& name) {
  for (const SoundEntry& entry : catalogue) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace keystrel::sounds
