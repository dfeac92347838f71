#include "typing/recombined_sources.h"

#include <algorithm>

#include <QSet>

#include "typing/shuffle_list.h"

namespace keystrel::typing {
namespace {

// Each attempt widens the choice a little, so a run of served texts cannot block the source
// for long; the cap keeps one call to a few hundred joins.
constexpr int kAttempts = 200;
constexpr qsizetype kSentencesFromEverything = 4;

// Least recently served first (never served counts 0); ties keep their order.
QStringList sortedBySerial(const QStringList& sentences, const StreamMemory& memory) {
  QList<std::pair<int, QString>> keyed;
  keyed.reserve(sentences.size());
  for (const QString& sentence : sentences)
    keyed.append({memory.serialOf(sentence), sentence});
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList sorted;
  sorted.reserve(keyed.size());
  for (const auto& [serial, sentence] : keyed)
    sorted.append(sentence);
  return sorted;
}

// Shuffles the first `from` sentences and joins the first `keep` of them.
QString mixSentences(const QStringList& sorted, qsizetype from, qsizetype keep,
                     const FractionSource& random) {
  const QStringList shuffled = shuffleList(sorted.first(std::min(from, sorted.size())), random);
  return shuffled.first(std::min(keep, shuffled.size())).join(u' ');
}

struct RankedPool {
  const CategorySentences* pool;
  bool repeatsLast;
  int readiness;  // the third-lowest serial: how recently the pool's third-freshest was seen
};

QList<RankedPool> rankPools(const QList<CategorySentences>& pools, const StreamMemory& memory) {
  QList<RankedPool> ranked;
  for (const CategorySentences& pool : pools) {
    if (pool.sentences.size() < 2) continue;
    QList<int> serials;
    for (const QString& sentence : pool.sentences)
      serials.append(memory.serialOf(sentence));
    std::sort(serials.begin(), serials.end());
    const int readiness = serials.at(std::min<qsizetype>(2, serials.size() - 1));
    ranked.append({&pool, pool.category == memory.lastCategory(), readiness});
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const RankedPool& a, const RankedPool& b) {
    if (a.repeatsLast != b.repeatsLast) return b.repeatsLast;
    return a.readiness < b.readiness;
  });
  return ranked;
}

}  // namespace

std::optional<TextCandidate> recombineByCategory(const QList<CategorySentences>& pools,
                                                 const StreamMemory& memory,
                                                 const FractionSource& random) {
  const QList<RankedPool> ranked = rankPools(pools, memory);
  if (ranked.isEmpty()) return std::nullopt;
  QList<QStringList> sorted;
  for (const RankedPool& entry : ranked)
    sorted.append(sortedBySerial(entry.pool->sentences, memory));

  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const qsizetype rank = attempt % ranked.size();
    const QStringList& sentences = sorted.at(rank);
    const qsizetype keep = std::min<qsizetype>(attempt % 2 == 0 ? 3 : 4, sentences.size());
    const QString text = mixSentences(sentences, keep + attempt / 4, keep, random);
    if (!memory.wasServed(text)) return TextCandidate{text, ranked.at(rank).pool->category};
  }
  return std::nullopt;
}

std::optional<TextCandidate> recombineFromEverything(const QList<CategorySentences>& pools,
                                                     const StreamMemory& memory,
                                                     const FractionSource& random) {
  QStringList everything;
  QSet<QString> seen;
  for (const CategorySentences& pool : pools) {
    for (const QString& sentence : pool.sentences) {
      if (!seen.contains(sentence)) everything.append(sentence);
      seen.insert(sentence);
    }
  }
  if (everything.isEmpty()) return std::nullopt;
  const QStringList sorted = sortedBySerial(everything, memory);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const QString text =
        mixSentences(sorted, kSentencesFromEverything + attempt, kSentencesFromEverything, random);
    if (!memory.wasServed(text)) return TextCandidate{text, PassageCategory::General};
  }
  return std::nullopt;
}

}  // namespace keystrel::typing
