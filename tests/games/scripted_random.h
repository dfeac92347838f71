#pragma once

#include <algorithm>
#include <cmath>

#include <QList>

#include "core/random_source.h"

namespace keystrel::testing {

// Gives the listed draws in [0, 1), in turn, through `nextDouble`; 0 once they run out.
// Counts the draws taken, so a test can tell which steps drew at all.
class ScriptedRandom final : public core::RandomSource {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(QList<double> draws) : m_draws(std::move(draws)) {}

  void script(QList<double> draws) {
    m_draws = std::move(draws);
    m_next = 0;
  }
  int drawsTaken() const { return m_taken; }

  quint32 nextUInt32() override {
    // nextDouble takes 27 bits from its first number and 26 from its second.
    if (!m_lowHalf) {
      const double draw = m_next < m_draws.size() ? m_draws.at(m_next++) : 0.0;
      // The nearest number nextDouble can give: 53 bits.
      m_bits = std::min<quint64>(std::llround(draw * 9007199254740992.0), (quint64{1} << 53) - 1);
      ++m_taken;
      m_lowHalf = true;
      return static_cast<quint32>(m_bits >> 26) << 5;
    }
    m_lowHalf = false;
    return static_cast<quint32>(m_bits & ((quint64{1} << 26) - 1)) << 6;
  }

 private:
  QList<double> m_draws;
  qsizetype m_next = 0;
  int m_taken = 0;
  bool m_lowHalf = false;
  quint64 m_bits = 0;
};

}  // namespace keystrel::testing
