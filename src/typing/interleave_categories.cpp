/*
 * Reorders passages greedily so that categories alternate. Positions are first grouped by
 * category; then each step compares the groups that still have passages, copies the next one from
 * the best group and remembers its category for the following comparison. Spent positions are only
 * stepped over, and passages of one category keep their relative order.
 */
#include "typing/interleave_categories.h"

#include <algorithm>
#include <optional>

namespace keystrel::typing {
namespace {

struct CategoryGroup {
  PassageCategory category;
  QList<qsizetype> positions;  // in the list, in list order
  qsizetype nextIndex = 0;

  qsizetype left() const { return positions.size() - nextIndex; }
  qsizetype nextPosition() const { return positions.at(nextIndex); }
};

QList<CategoryGroup> groupByCategory(const QList<Passage>& passages) {
  QList<CategoryGroup> groups;
  for (qsizetype i = 0; i < passages.size(); ++i) {
    const PassageCategory category = passages.at(i).category;
    auto found = std::find_if(groups.begin(), groups.end(),
                              [&](const CategoryGroup& g) { return g.category == category; });
    if (found == groups.end()) {
      groups.append({category, {}});
      // Appending can move the groups and invalidate `found`, so it is taken afresh from the end.
      found = groups.end() - 1;
    }
    found->positions.append(i);
  }
  return groups;
}

// True when `group` should replace `candidate`. Not repeating the last category outranks the
// number left, and the earlier list position settles a tie; no two groups share a position.
bool isBetter(const CategoryGroup& group, const CategoryGroup& candidate,
              std::optional<PassageCategory> last) {
  const bool groupRepeats = group.category == last;
  const bool candidateRepeats = candidate.category == last;
  if (groupRepeats != candidateRepeats) return candidateRepeats;
  if (group.left() != candidate.left()) return group.left() > candidate.left();
  return group.nextPosition() < candidate.nextPosition();
}

}  // namespace

// Three passages of category A followed by one of B come out as A, B, A, A: A leads with most
// left, B follows to avoid a repeat, then only A remains.
QList<Passage> interleaveCategories(const QList<Passage>& passages) {
  QList<CategoryGroup> groups = groupByCategory(passages);
  QList<Passage> placed;
  placed.reserve(passages.size());
  std::optional<PassageCategory> last;
  while (placed.size() < passages.size()) {
    // Not null after the loop: while fewer passages are placed than given, some group has one
    // left.
    CategoryGroup* chosen = nullptr;
    for (CategoryGroup& group : groups) {
      if (group.left() == 0) continue;
      if (!chosen || isBetter(group, *chosen, last)) chosen = &group;
    }
    placed.append(passages.at(chosen->nextPosition()));
    ++chosen->nextIndex;
    last = chosen->category;
  }
  return placed;
}

}  // namespace keystrel::typing
