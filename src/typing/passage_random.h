#pragma once

#include <functional>

#include <QtGlobal>

namespace keystrel::typing {

// Anything that gives a number in [0, 1) on each call; the stream and shuffles take one so
// that a test can replay the same choices.
using FractionSource = std::function<double()>;

// Mulberry32: tiny and fully determined by a 32-bit seed, so a test attempt's texts can be
// replayed from its seed alone.
class PassageRandom {
 public:
  explicit PassageRandom(qint64 seed) : m_state(static_cast<quint32>(seed)) {}

  double operator()();

 private:
  quint32 m_state;
};

inline PassageRandom passageRandom(qint64 seed) {
  return PassageRandom(seed);
}

}  // namespace keystrel::typing
