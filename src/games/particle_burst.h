#pragma once

#include <cstdint>
#include <vector>

namespace keystrel::games {

// A fraction in [0, 1) that an integer stands for, the same on every run: the spread of a
// catch's particles and the places of the stars come from it.
double scatterHash(std::int64_t seed);

// One particle of a burst, relative to the burst's centre (y grows downwards).
struct BurstParticle {
  double endX = 0;
  double endY = 0;
  double sizePx = 0;
  double delaySeconds = 0;
};

inline constexpr double kBurstSeconds = 0.55;
inline constexpr double kBurstEndScale = 0.3;

// The particles of burst `id`: a new id gives a new pattern, the same id the same one.
std::vector<BurstParticle> burstParticles(int id, int count);

}  // namespace keystrel::games
