#pragma once

#include <QRandomGenerator>

#include "core/random_source.h"

namespace keystrel::platform {

// The system's cryptographic random source.
class SystemRandom final : public core::RandomSource {
 public:
  quint32 nextUInt32() override { return QRandomGenerator::system()->generate(); }
};

}  // namespace keystrel::platform
