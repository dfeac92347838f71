/*
 * Joins a grouped number to its noun; 0 and fractions take the plural, as in "0 tests".
 */
#include "progress/counted_noun.h"

#include "core/number_format.h"

namespace keystrel::progress {

QString countedNoun(double count, const QString& singular, const QString& plural) {
  return QStringLiteral("%1 %2").arg(core::formatGroupedNumber(count),
                                     count == 1 ? singular : plural);
}

}  // namespace keystrel::progress
