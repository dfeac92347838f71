#include "typing/recombined_sources.h"

#include <algorithm>

#include "typing/shuffle_list.h"

namespace keystrel::typing {
namespace {

// Each attempt widens the choice a little, so a run of served texts cannot block the source
// for long; the cap keeps one call to a few hundred joins.
constexpr int kAttempts = 200;
constexpr qsizetype kSentencesFromEverything = 4;

// Least recently served first (never served counts 0); ties keep their order.
QList<int> sortedBySerial(QList<int> sentences, const StreamMemory& memory) {
  std::stable_sort(sentences.begin(), sentences.end(),
                   [&](int a, int b) { return memory.serialOf(a) < memory.serialOf(b); });
  return sentences;
}

// Shuffles the first `from` sentences and joins the first `keep` of them.
QString mixSentences(const QList<int>& sorted, qsizetype from, qsizetype keep,
                     const StreamMemory& memory, const FractionSource& random) {
  const QList<int> shuffled = shuffleList(sorted.first(std::min(from, sorted.size())), random);
  QStringList sentences;
  for (int number : shuffled.first(std::min(keep, shuffled.size())))
    sentences.append(memory.sentence(number));
  return sentences.join(u' ');
}

struct RankedPool {
  const CategoryPool* pool;
  bool repeatsLast;
  int readiness;  // the third-lowest serial: how recently the pool's third-freshest was seen
};

QList<RankedPool> rankPools(const QList<CategoryPool>& pools, const StreamMemory& memory) {
  QList<RankedPool> ranked;
  for (const CategoryPool& pool : pools) {
    if (pool.sentences.size() < 2) continue;
    QList<int> serials;
    for (int number : pool.sentences)
      serials.append(memory.serialOf(number));
    const auto third = serials.begin() + std::min<qsizetype>(2, serials.size() - 1);
    std::nth_element(serials.begin(), third, serials.end());
    ranked.append({&pool, pool.category == memory.lastCategory(), *third});
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const RankedPool& a, const RankedPool& b) {
    if (a.repeatsLast != b.repeatsLast) return b.repeatsLast;
    return a.readiness < b.readiness;
  });
  return ranked;
}

}  // namespace

std::optional<TextCandidate> recombineByCategory(const QList<CategoryPool>& pools,
                                                 const StreamMemory& memory,
                                                 const FractionSource& random) {
  const QList<RankedPool> ranked = rankPools(pools, memory);
  if (ranked.isEmpty()) return std::nullopt;
  QList<QList<int>> sorted(ranked.size());

  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const qsizetype rank = attempt % ranked.size();
    // Most calls succeed at the first attempt, so pools are sorted only when reached.
    if (sorted[rank].isEmpty())
      sorted[rank] = sortedBySerial(ranked.at(rank).pool->sentences, memory);
    const QList<int>& sentences = sorted.at(rank);
    const qsizetype keep = std::min<qsizetype>(attempt % 2 == 0 ? 3 : 4, sentences.size());
    const QString text = mixSentences(sentences, keep + attempt / 4, keep, memory, random);
    if (!memory.wasServed(text)) return TextCandidate{text, ranked.at(rank).pool->category};
  }
  return std::nullopt;
}

std::optional<TextCandidate> recombineFromEverything(const QList<CategoryPool>& pools,
                                                     const StreamMemory& memory,
                                                     const FractionSource& random) {
  // A sentence shared by two categories is offered once.
  QList<int> everything;
  QList<bool> seen(memory.sentenceCount(), false);
  for (const CategoryPool& pool : pools) {
    for (int number : pool.sentences) {
      if (!seen.at(number)) everything.append(number);
      seen[number] = true;
    }
  }
  if (everything.isEmpty()) return std::nullopt;
  const QList<int> sorted = sortedBySerial(everything, memory);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const QString text = mixSentences(sorted, kSentencesFromEverything + attempt,
                                      kSentencesFromEverything, memory, random);
    if (!memory.wasServed(text)) return TextCandidate{text, PassageCategory::General};
  }
  return std::nullopt;
}

}  // namespace keystrel::typing
