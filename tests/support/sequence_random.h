#pragma once

#include <QList>

#include "core/random_source.h"

namespace keystrel::testing {

// Gives the listed numbers in turn, over and over.
class SequenceRandom final : public core::RandomSource {
 public:
  explicit SequenceRandom(QList<quint32> values) : m_values(std::move(values)) {}
  quint32 nextUInt32() override { return m_values.at(m_next++ % m_values.size()); }

 private:
  QList<quint32> m_values;
  qsizetype m_next = 0;
};

}  // namespace keystrel::testing
