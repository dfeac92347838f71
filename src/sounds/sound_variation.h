#pragma once

namespace keystrel::sounds {

struct SoundEntry;

// How one play of a sound goes: its playback rate (pitch and length together) and its gain.
struct Playback {
  double rate = 1.0;
  double gain = 1.0;
  bool operator==(const Playback&) const = default;
};

// Which of `count` clips a draw `r` in [0, 1) picks; never past the last, even for r = 1.
int clipIndex(int count, double r);

// An entry without pitch variation plays as it is at its volume; otherwise the rate strays by
// up to half the variation either way and the gain by 12 %, from the draws r1 and r2.
Playback playbackFor(const SoundEntry& entry, double r1, double r2);

}  // namespace keystrel::sounds
