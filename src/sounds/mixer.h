#pragma once

#include <span>
#include <vector>

#include "sounds/audio_clip.h"
#include "sounds/limiter.h"

namespace keystrel::sounds {

// Mixes any number of overlapping one-shot voices into one mono stream. A voice's rate
// resamples its clip, so pitch and length change together; a finished voice is dropped.
// A limiter holds the sum in range, so a burst of keys grows no louder than the ceiling.
class Mixer {
 public:
  explicit Mixer(int outputRate = 44100) : m_outputRate(outputRate), m_limiter(outputRate) {}

  void add(ClipPtr clip, double rate, double gain);
  // Fills `out` with the sum of the voices, limited to [-1, 1] and `latency()` frames late;
  // silence when none plays.
  void mix(std::span<float> out);
  bool playing() const { return !m_voices.empty() || m_limiter.holdsSound(); }
  int latency() const { return m_limiter.latency(); }
  std::size_t voiceCount() const { return m_voices.size(); }

 private:
  struct Voice {
    ClipPtr clip;
    double position = 0.0;  // in the clip's frames
    double step = 1.0;      // clip frames per output frame
    float gain = 1.0F;
  };

  int m_outputRate;
  std::vector<Voice> m_voices;
  Limiter m_limiter;
};

}  // namespace keystrel::sounds
