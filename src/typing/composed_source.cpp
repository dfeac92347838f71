/*
 * Builds a text from unused bank sentences of one category. It first drops served sentences from
 * the bank, then ranks the categories and takes sentences from the front of the best one, moving
 * to the next if the joined text was served before. The caller's bank shrinks even when nothing is
 * returned.
 */
#include "typing/composed_source.h"

#include <algorithm>

namespace keystrel::typing {
namespace {

constexpr qsizetype kSentencesPerText = 3;
// Taking three of four would strand a single sentence, which rankCategories then passes over. So
// four go together, while five give three and leave two.
constexpr qsizetype kMostTakenWhole = 4;

struct RankedCategory {
  // Points into the bank, so the outer list must not grow or shrink while a ranking is in use;
  // only the inner sentence lists change.
  CategorySentences* entry;
  bool repeatsLast;
  qsizetype left;
  double tieBreak;
};

QList<RankedCategory> rankCategories(QList<CategorySentences>& bank, const StreamMemory& memory,
                                     const FractionSource& random) {
  QList<RankedCategory> ranked;
  for (CategorySentences& entry : bank) {
    if (entry.sentences.size() < 2) continue;
    // The random number is drawn once per category and stored, so the sort compares fixed values.
    ranked.append(
        {&entry, entry.category == memory.lastCategory(), entry.sentences.size(), random()});
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const RankedCategory& a, const RankedCategory& b) {
                     if (a.repeatsLast != b.repeatsLast) return b.repeatsLast;
                     if (a.left != b.left) return a.left > b.left;
                     return a.tieBreak < b.tieBreak;
                   });
  return ranked;
}

}  // namespace

std::optional<TextCandidate> composeFromBank(QList<CategorySentences>& bank,
                                             const StreamMemory& memory,
                                             const FractionSource& random) {
  for (CategorySentences& entry : bank) {
    entry.sentences.removeIf(
        [&](const QString& sentence) { return memory.wasSentenceServed(sentence); });
  }
  for (const RankedCategory& ranked : rankCategories(bank, memory, random)) {
    QStringList& sentences = ranked.entry->sentences;
    const qsizetype take =
        sentences.size() <= kMostTakenWhole ? sentences.size() : kSentencesPerText;
    const QString text = sentences.first(take).join(u' ');
    // Taken out before the check below, so a refused text's sentences are spent too.
    sentences.remove(0, take);
    if (!memory.wasServed(text)) return TextCandidate{text, ranked.entry->category};
  }
  return std::nullopt;
}

}  // namespace keystrel::typing
