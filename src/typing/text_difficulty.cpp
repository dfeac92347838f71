/*
 * Gives each difficulty its stored id, label and description from one table indexed by the enum
 * value. Reading an id back searches the same table, so both directions agree.
 */
#include "typing/text_difficulty.h"

namespace keystrel::typing {
namespace {

struct DifficultyTexts {
  const char* id;
  const char* label;
  const char* description;
};

// In the order of TextDifficulty.
constexpr std::array<DifficultyTexts, kTextDifficulties.size()> kTexts{{
    {"mixed", "Mixed", "Everyday text at every level, as the test has always used."},
    {"easy", "Easy", "Common words and short sentences with light punctuation."},
    {"medium", "Medium", "Longer sentences with commas, colons, semicolons and quotes."},
    {"hard", "Hard", "Capitals, numbers, units and symbols that pull your hands off the home row."},
}};

// The enumerator's value is the row number: Hard is 3 and gives the fourth row. The enum and the
// table must be reordered together, and the argument must be one of the four enumerators.
const DifficultyTexts& textsOf(TextDifficulty difficulty) {
  return kTexts[static_cast<std::size_t>(difficulty)];
}

}  // namespace

QString textDifficultyId(TextDifficulty difficulty) {
  return QString::fromLatin1(textsOf(difficulty).id);
}

std::optional<TextDifficulty> textDifficultyFromId(const QString& id) {
  // The comparison is exact and case-sensitive: "hard" is found, while "Hard" gives nullopt.
  for (TextDifficulty difficulty : kTextDifficulties) {
    if (id == QLatin1String(textsOf(difficulty).id)) return difficulty;
  }
  return std::nullopt;
}

QString textDifficultyLabel(TextDifficulty difficulty) {
  return QString::fromLatin1(textsOf(difficulty).label);
}

QString textDifficultyDescription(TextDifficulty difficulty) {
  return QString::fromLatin1(textsOf(difficulty).description);
}

}  // namespace keystrel::typing
