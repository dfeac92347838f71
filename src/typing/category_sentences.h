#pragma once

#include <algorithm>

#include <QList>
#include <QStringList>

#include "typing/passage_category.h"

namespace keystrel::typing {

// The bank sentences one category has left to compose with, in the order they are taken.
struct CategorySentences {
  PassageCategory category = PassageCategory::General;
  QStringList sentences;
};

// The unique sentences one category can recombine, as numbers of the stream's memory, in the
// order they were gathered.
struct CategoryPool {
  PassageCategory category = PassageCategory::General;
  QList<int> sentences;
};

// The entry for a category, appended at the end when there is none yet.
template <typename Entry>
Entry& entryFor(QList<Entry>& entries, PassageCategory category) {
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const Entry& e) { return e.category == category; });
  if (found != entries.end()) return *found;
  entries.append({category, {}});
  return entries.last();
}

}  // namespace keystrel::typing
