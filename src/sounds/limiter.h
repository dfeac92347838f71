#pragma once

#include <span>
#include <vector>

namespace keystrel::sounds {

// Keeps a mixed stream inside [-1, 1] by turning its gain down smoothly ahead of a loud
// peak and back up after it, rather than clipping: the stream is delayed by the attack
// time, so the gain has reached its level when the peak comes out. A stream that never
// nears the ceiling passes through unchanged, only delayed.
class Limiter {
 public:
  static constexpr float kCeiling = 0.97F;
  static constexpr double kAttackSeconds = 0.0015;
  static constexpr double kReleaseSeconds = 0.08;

  explicit Limiter(int sampleRate);

  // Limits `frames` in place; what comes out is what went in `latency()` frames earlier.
  void process(std::span<float> frames);
  int latency() const { return m_window - 1; }
  // True while sound that went in has not all come out yet.
  bool holdsSound() const { return m_quietFrames < m_window; }

 private:
  int m_window;                 // the attack, in frames
  double m_releaseStep;         // how far the gain climbs back towards 1 per frame
  std::vector<float> m_needs;   // the gain each of the last frames needs
  std::vector<double> m_gains;  // the released gain of the last frames, averaged
  std::vector<float> m_delayed;
  std::size_t m_at = 0;
  double m_gainSum;
  double m_released = 1.0;
  int m_quietFrames;
};

}  // namespace keystrel::sounds
