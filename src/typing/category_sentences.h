#pragma once

#include <QList>
#include <QStringList>

#include "typing/passage_category.h"

namespace keystrel::typing {

// The sentences one category can offer a stream, in the order they were gathered.
struct CategorySentences {
  PassageCategory category = PassageCategory::General;
  QStringList sentences;
};

// The entry for a category, appended at the end when there is none yet.
CategorySentences& entryFor(QList<CategorySentences>& lists, PassageCategory category);

}  // namespace keystrel::typing
