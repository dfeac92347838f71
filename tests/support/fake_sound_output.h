/*
 * Stands in for the sound device by keeping each clip with its rate and gain, in the order played.
 */
#pragma once

#include <vector>

#include "sounds/sound_output.h"

namespace keystrel::testing {

// Records what would have been played.
class FakeSoundOutput final : public sounds::SoundOutput {
 public:
  struct Played {
    sounds::ClipPtr clip;
    double rate;
    double gain;
  };

  bool present = true;
  std::vector<Played> played;

  bool available() override { return present; }
  // Does not look at `present`, so a call made while unavailable is recorded too.
  void play(sounds::ClipPtr clip, double rate, double gain) override {
    played.push_back({std::move(clip), rate, gain});
  }
};

}  // namespace keystrel::testing
