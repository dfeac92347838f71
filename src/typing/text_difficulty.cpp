#include "typing/text_difficulty.h"

namespace keystrel::typing {
namespace {

// In the order of TextDifficulty.
constexpr std::array<const char*, kTextDifficulties.size()> kIds{"mixed", "easy", "medium", "hard"};

}  // namespace

QString difficultyId(TextDifficulty difficulty) {
  return QLatin1String(kIds[static_cast<std::size_t>(difficulty)]);
}

std::optional<TextDifficulty> difficultyFromId(const QString& id) {
  for (TextDifficulty difficulty : kTextDifficulties) {
    if (id == difficultyId(difficulty)) return difficulty;
  }
  return std::nullopt;
}

bool admits(TextDifficulty chosen, TextDifficulty ofText) {
  return chosen == TextDifficulty::Mixed || chosen == ofText;
}

}  // namespace keystrel::typing
