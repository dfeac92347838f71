/*
 * Finds a category's sentence list by linear search or appends an empty one; the reference
 * returned may dangle once the outer list grows.
 */
#include "typing/category_sentences.h"

#include <algorithm>

namespace keystrel::typing {

CategorySentences& entryFor(QList<CategorySentences>& lists, PassageCategory category) {
  const auto found = std::find_if(lists.begin(), lists.end(), [&](const CategorySentences& e) {
    return e.category == category;
  });
  if (found != lists.end()) return *found;
  lists.append({category, {}});
  return lists.last();
}

}  // namespace keystrel::typing
