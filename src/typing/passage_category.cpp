/*
 * Converts a category to its catalogue id and back through one table, so the two directions cannot
 * disagree.
 */
#include "typing/passage_category.h"

namespace keystrel::typing {
namespace {

// In the order of PassageCategory.
constexpr std::array<const char*, kPassageCategories.size()> kIds{
    "nature",  "science", "technology", "learning", "travel", "daily-life", "creativity",
    "animals", "space",   "books",      "work",     "habits", "history",    "general",
};

}  // namespace

QString categoryId(PassageCategory category) {
  // The enum value is the index: DailyLife is 5 and picks "daily-life", so a new category needs
  // its id at the same position.
  return QLatin1String(kIds[static_cast<std::size_t>(category)]);
}

std::optional<PassageCategory> categoryFromId(const QString& id) {
  for (PassageCategory category : kPassageCategories) {
    if (id == categoryId(category)) return category;
  }
  return std::nullopt;
}

}  // namespace keystrel::typing
