#pragma once

#include "sounds/audio_clip.h"

namespace keystrel::sounds {

// The program's one audio output.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Opens the output on first need. False when the platform has none or opening failed; then
  // every sound is skipped.
  virtual bool available() = 0;
  // Starts a one-shot voice at once; it overlaps whatever is playing. `rate` changes pitch
  // and length together.
  virtual void play(ClipPtr clip, double rate, double gain) = 0;
};

}  // namespace keystrel::sounds
