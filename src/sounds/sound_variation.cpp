/*
 * Turns random draws into a clip index, rate and gain, keeping no state.
 */
#include "sounds/sound_variation.h"

#include <algorithm>
#include <cmath>

#include "sounds/sound_catalogue.h"

namespace keystrel::sounds {

int clipIndex(int count, double r) {
  if (count <= 0) return 0;
  // With three clips, r = 0.5 gives 1, and r = 1 gives 3, clamped to 2.
  const int index = static_cast<int>(std::floor(r * count));
  return std::clamp(index, 0, count - 1);
}

Playback playbackFor(const SoundEntry& entry, double r1, double r2) {
  if (entry.pitchVariation <= 0.0) return {1.0, entry.volume};
  return {1.0 + (r1 - 0.5) * entry.pitchVariation, entry.volume * (0.88 + r2 * 0.24)};
}

}  // namespace keystrel::sounds
