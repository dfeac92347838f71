/*
 * Makes drill seeds from a prefix and a random number, and round seeds from a drill's own.
 */
#include "practice/drill_seed.h"

#include "core/random_source.h"

namespace keystrel::practice {
namespace {

constexpr quint32 kSeedNumbers = 1'000'000'000;  // 0 to 999,999,999

QString seedNumber(core::RandomSource& random) {
  // The cast drops the fraction and nothing pads the number: 0.25 gives 250000000, 0.0000000425
  // gives 42.
  return QString::number(static_cast<quint32>(random.nextDouble() * kSeedNumbers));
}

}  // namespace

QString categoryDrillSeed(const QString& practiceId, core::RandomSource& random) {
  return practiceId + QLatin1Char('-') + seedNumber(random);
}

QString weakKeysDrillSeed(core::RandomSource& random) {
  return QStringLiteral("weak-") + seedNumber(random);
}

QString weakKeyRoundSeed(const QString& drillSeed, int round) {
  return drillSeed + QLatin1Char('-') + QString::number(round);
}

}  // namespace keystrel::practice
