#include "typing/interleave_categories.h"

#include <gtest/gtest.h>

namespace keystrel::typing {
namespace {

using enum PassageCategory;

// Passages named by position, so the result reads as the order of the input.
QList<Passage> passagesOf(const QList<PassageCategory>& categories) {
  QList<Passage> passages;
  for (PassageCategory category : categories)
    passages.append({QString::number(passages.size()), TextDifficulty::Easy, category, {}});
  return passages;
}

QStringList idsOf(const QList<Passage>& passages) {
  QStringList ids;
  for (const Passage& passage : passages)
    ids.append(passage.id);
  return ids;
}

TEST(InterleaveCategories, TakesTurnsSpendingTheLargestCategoriesFirst) {
  struct Case {
    QList<PassageCategory> categories;
    QStringList order;
  };
  const Case cases[] = {
      // The larger nature group goes first; space waits its turn.
      {{Space, Nature, Nature, Books, Nature}, {"1", "0", "2", "3", "4"}},
      // Equal groups: the one whose next passage stands earlier.
      {{Books, Books, Nature, Nature}, {"0", "2", "1", "3"}},
      // Once the others are spent, a category may follow itself.
      {{Nature, Nature, Nature, Books}, {"0", "3", "1", "2"}},
      // A lone category keeps the list's order.
      {{Work, Work, Work}, {"0", "1", "2"}},
      {{}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(idsOf(interleaveCategories(passagesOf(c.categories))), c.order)
        << c.order.join(u',').toStdString();
}

}  // namespace
}  // namespace keystrel::typing
