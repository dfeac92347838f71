#pragma once

#include <cmath>
#include <random>

#include <QList>

#include "core/random_source.h"

namespace keystrel::testing {

// Gives chosen draws in [0, 1) through nextDouble(), in turn, over and over.
class DrawsRandom final : public core::RandomSource {
 public:
  explicit DrawsRandom(QList<double> draws) : m_draws(std::move(draws)) {}

  quint32 nextUInt32() override {
    // nextDouble() takes the top 27 bits of one word and 26 of the next.
    const bool high = m_half++ % 2 == 0;
    if (!high) return 0;
    const double draw = m_draws.at(m_next++ % m_draws.size());
    return static_cast<quint32>(std::floor(draw * 134217728.0)) << 5;
  }

 private:
  QList<double> m_draws;
  qsizetype m_next = 0;
  qsizetype m_half = 0;
};

// A seeded generator, for properties over many plays.
class SeededRandom final : public core::RandomSource {
 public:
  explicit SeededRandom(unsigned seed) : m_engine(seed) {}
  quint32 nextUInt32() override { return m_engine(); }

 private:
  std::mt19937 m_engine;
};

}  // namespace keystrel::testing
