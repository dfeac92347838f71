/*
 * Picks one key-pattern category for a list of weak keys in a single pass over the categories,
 * keeping the best so far.
 */
#include "practice/recommended_drill.h"

namespace keystrel::practice {

std::optional<RecommendedDrill> recommendedDrill(const QStringList& weakKeys) {
  std::optional<RecommendedDrill> best;
  for (const PracticeCategory& category : practiceCategories()) {
    if (category.build != PracticeBuild::Keys) continue;
    QStringList held;
    for (const QString& key : weakKeys)
      if (category.keys.contains(key)) held.append(key);
    if (held.isEmpty()) continue;
    // If an 8-key and a 10-key category both hold three weak keys, the 8-key one wins; on a full
    // tie the earlier category stays.
    const bool better =
        !best || held.size() > best->keys.size() ||
        (held.size() == best->keys.size() && category.keys.size() < best->category->keys.size());
    if (better) best = RecommendedDrill{&category, held};
  }
  return best;
}

}  // namespace keystrel::practice
