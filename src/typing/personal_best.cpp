/*
 * Compares a finished speed with the earlier best: 62 against 70 trails by 8, while 70 against 70
 * does neither.
 */
#include "typing/personal_best.h"

namespace keystrel::typing {

BestComparison compareWithBest(int bestBefore, int wpm) {
  BestComparison comparison;
  comparison.bestBefore = bestBefore;
  comparison.personalBest = wpm > bestBefore && wpm > 0;
  if (bestBefore > 0 && bestBefore > wpm) comparison.behindBy = bestBefore - wpm;
  return comparison;
}

}  // namespace keystrel::typing
