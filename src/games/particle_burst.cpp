/*
 * Produces repeatable scatter: an integer hash gives fractions, and a burst derives each
 * particle's end point, size and delay from them without keeping any random state.
 */
#include "games/particle_burst.h"

#include <cmath>
#include <numbers>

namespace keystrel::games {

double scatterHash(std::int64_t seed) {
  // The 32-bit finaliser of MurmurHash3 over the seed pushed off zero.
  auto h = static_cast<std::uint32_t>(seed) + 0x9E3779B9u;
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  // Dividing by 2^32 keeps the result below 1.
  return static_cast<double>(h) / 4294967296.0;
}

std::vector<BurstParticle> burstParticles(int id, int count) {
  std::vector<BurstParticle> particles;
  if (count <= 0) return particles;
  particles.reserve(static_cast<std::size_t>(count));
  // Widened so that multiplying a large id cannot overflow.
  const std::int64_t base = id;
  for (int i = 0; i < count; ++i) {
    // An even share of the circle plus up to 0.6 radians of scatter.
    const double angle =
        static_cast<double>(i) / count * 2 * std::numbers::pi + scatterHash(base * 31 + i) * 0.6;
    const double distance = 36 + scatterHash(base * 47 + i) * 34;
    particles.push_back({std::cos(angle) * distance, std::sin(angle) * distance + 6,
                         5 + scatterHash(base * 59 + i) * 5, scatterHash(base * 71 + i) * 0.05});
  }
  return particles;
}

}  // namespace keystrel::games
