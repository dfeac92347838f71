/*
 * Hashes a text seed into a 32-bit state and draws numbers from it with unsigned arithmetic that
 * wraps. Each draw replaces the state, so the number and order of earlier calls decide what comes
 * next.
 */
#include "course/seeded_random.h"

#include <cmath>

namespace keystrel::course {
namespace {

constexpr quint32 kInitialState = 0x6A09E667u;
constexpr quint32 kSeedMultiplier = 0xCC9E2D51u;
constexpr quint32 kFirstMix = 0x85EBCA6Bu;
constexpr quint32 kSecondMix = 0xC2B2AE35u;
constexpr double kStateRange = 4294967296.0;

quint32 rotateLeft(quint32 value, int bits) {
  return (value << bits) | (value >> (32 - bits));
}

}  // namespace

SeededRandom::SeededRandom(const QString& seed)
    : m_state(kInitialState ^ static_cast<quint32>(seed.size())) {
  for (const QChar unit : seed) {
    m_state = (m_state ^ unit.unicode()) * kSeedMultiplier;
    m_state = rotateLeft(m_state, 13);
  }
}

double SeededRandom::next() {
  quint32 h = m_state;
  h = (h ^ (h >> 16)) * kFirstMix;
  h = (h ^ (h >> 13)) * kSecondMix;
  h ^= h >> 16;
  m_state = h;
  // The divisor is one more than the largest 32-bit value, which keeps the result below 1.
  return h / kStateRange;
}

// For size 5 a draw of 0.5 gives 2.5, so index 2. The size must be above 0, as an empty list has
// no valid index.
qsizetype SeededRandom::pickIndex(qsizetype size) {
  return static_cast<qsizetype>(std::floor(next() * static_cast<double>(size)));
}

}  // namespace keystrel::course
