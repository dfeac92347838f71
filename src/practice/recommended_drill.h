#pragma once

#include <optional>

#include <QStringList>

#include "practice/practice_category.h"

namespace keystrel::practice {

struct RecommendedDrill {
  const PracticeCategory* category = nullptr;
  QStringList keys;  // the weak keys it holds, weakest first
};

// The key-pattern category that holds the most of the weak keys, compared with its key codes
// as they are; of two holding as many, the one with fewer keys. None when none holds any.
std::optional<RecommendedDrill> recommendedDrill(const QStringList& weakKeys);

}  // namespace keystrel::practice
