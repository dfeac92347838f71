#pragma once

#include <QString>

namespace keystrel::core {
class RandomSource;
}

namespace keystrel::practice {

// Drawn when a drill screen opens and kept while it stays open, so every visit gives new texts
// and a change of layout keeps them: "top-row-481516234".
QString categoryDrillSeed(const QString& practiceId, core::RandomSource& random);
// "weak-481516234".
QString weakKeysDrillSeed(core::RandomSource& random);
// One round of the weak-key drill: the drill seed, "-" and the round, counted from 0.
QString weakKeyRoundSeed(const QString& drillSeed, int round);

}  // namespace keystrel::practice
