#include "sounds/limiter.h"

#include <algorithm>
#include <cmath>

namespace keystrel::sounds {

Limiter::Limiter(int sampleRate)
    : m_window(std::max(1, static_cast<int>(std::lround(sampleRate * kAttackSeconds))))
    , m_releaseStep(1.0 - std::exp(-1.0 / (sampleRate * kReleaseSeconds)))
    , m_needs(static_cast<std::size_t>(m_window), 1.0F)
    , m_gains(static_cast<std::size_t>(m_window), 1.0)
    , m_delayed(static_cast<std::size_t>(m_window), 0.0F)
    , m_gainSum(m_window)
    , m_quietFrames(m_window) {}

void Limiter::process(std::span<float> frames) {
  for (float& frame : frames) {
    const float size = std::abs(frame);
    m_needs[m_at] = size > kCeiling ? kCeiling / size : 1.0F;
    // The lowest gain any frame of the window needs, climbing back only slowly.
    const double need = *std::min_element(m_needs.begin(), m_needs.end());
    m_released = need < m_released ? need : m_released + (need - m_released) * m_releaseStep;
    // Averaging over the window turns the gain down over the attack time; every gain
    // averaged is at most what the frame coming out needs, so the average is too.
    m_gainSum += m_released - m_gains[m_at];
    m_gains[m_at] = m_released;
    const double gain = std::min(1.0, m_gainSum / m_window);

    const std::size_t oldest = (m_at + 1) % m_delayed.size();
    m_delayed[m_at] = frame;
    m_quietFrames = frame == 0.0F ? std::min(m_quietFrames + 1, m_window) : 0;
    frame = static_cast<float>(m_delayed[oldest] * gain);
    m_at = oldest;
  }
}

}  // namespace keystrel::sounds
