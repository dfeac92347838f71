/*
 * Sums resampled clips into an output buffer and passes the sum through the limiter. A voice keeps
 * its position between mix() calls, so one clip can span many buffers.
 */
#include "sounds/mixer.h"

#include <algorithm>
#include <cmath>

namespace keystrel::sounds {

void Mixer::add(ClipPtr clip, double rate, double gain) {
  if (!clip || clip->samples.empty() || !(rate > 0.0) || clip->sampleRate <= 0) return;
  // A 22050 Hz clip at rate 1 into a 44100 Hz output steps 0.5, so each sample spans two output
  // frames.
  const double step = rate * clip->sampleRate / m_outputRate;
  m_voices.push_back({std::move(clip), 0.0, step, static_cast<float>(gain)});
}

void Mixer::mix(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0F);
  for (Voice& voice : m_voices) {
    const std::vector<float>& samples = voice.clip->samples;
    const auto count = static_cast<double>(samples.size());
    const std::size_t last = samples.size() - 1;
    for (float& frame : out) {
      if (voice.position >= count) break;
      // Linear interpolation; past the last sample the clip holds it.
      const auto index = static_cast<std::size_t>(voice.position);
      const auto fraction = static_cast<float>(voice.position - static_cast<double>(index));
      const float here = samples[index];
      const float next = samples[std::min(index + 1, last)];
      frame += (here + (next - here) * fraction) * voice.gain;
      voice.position += voice.step;
    }
  }
  std::erase_if(m_voices, [](const Voice& voice) {
    return voice.position >= static_cast<double>(voice.clip->samples.size());
  });
  // Runs even with no voices left, because the limiter still has to give out the frames it
  // delayed.
  m_limiter.process(out);
}

}  // namespace keystrel::sounds
