/*
 * Holds the table of levels and turns a level into the texts that fall in its round. A caller
 * finds a level by id, then asks for its pool with the weak keys and the layout of the moment. Key
 * levels go through the layout, word levels through the word lists, and the two personalised
 * levels draw on the weak keys instead of a fixed set.
 */
#include "games/catch_levels.h"

#include "games/row_key_sets.h"
#include "keyboard/layout_keys.h"

namespace keystrel::games {

QLatin1StringView catchLevelKindId(CatchLevelKind kind) {
  return kind == CatchLevelKind::Words ? QLatin1StringView("words") : QLatin1StringView("letters");
}

QLatin1StringView catchModeId(CatchMode mode) {
  return mode == CatchMode::Challenge ? QLatin1StringView("challenge")
                                      : QLatin1StringView("practice");
}

const QList<CatchLevel>& catchLevels() {
  using namespace RowKeySets;
  using K = CatchLevelKind;
  // Built once, on the first call, and constant afterwards, so pointers into it from the lookups
  // stay valid between calls. Ids must run on without a gap, because the next level is found by
  // adding one. The save code has its own constant for the last id, which has to change along with
  // this table.
  static const QList<CatchLevel> levels{
      {1,
       K::Letters,
       "Meet your index fingers",
       "Just F and J. Feel for the bumps.",
       {"f", "j"},
       80,
       8,
       std::nullopt,
       false},
      {2,
       K::Letters,
       "Index and middle",
       "D and K join in.",
       {"d", "k", "f", "j"},
       90,
       10,
       std::nullopt,
       false},
      {3, K::Letters, "The home row", "All eight keys your fingers rest on.", home(), 100, 12,
       std::nullopt, false},
      {4, K::Letters, "Reach up", "The top row, Q to P.", top(), 100, 12, std::nullopt, false},
      {5, K::Letters, "Reach down", "The bottom row, Z to M.", bottom(), 100, 12, std::nullopt,
       false},
      {6, K::Letters, "The whole alphabet", "Every letter, from every row.", letters(), 110, 14,
       std::nullopt, false},
      {7, K::Letters, "Letters and numbers", "The number row joins the letters.",
       letters() + numbers(), 120, 15, std::nullopt, false},
      {8,
       K::Letters,
       "Your weak keys",
       "The keys you miss most, from your own practice.",
       {},
       110,
       15,
       std::nullopt,
       true},
      {9,
       K::Words,
       "Short words",
       "Three letters, one after another.",
       {},
       100,
       8,
       WordLengthRange{3, 3},
       false},
      {10,
       K::Words,
       "Four-letter words",
       "A little longer. Keep each finger on its keys.",
       {},
       100,
       8,
       WordLengthRange{4, 4},
       false},
      {11,
       K::Words,
       "Five-letter words",
       "Read the whole word, then type it.",
       {},
       105,
       8,
       WordLengthRange{5, 5},
       false},
      {12,
       K::Words,
       "Longer words",
       "Six letters and up.",
       {},
       105,
       6,
       WordLengthRange{6, 8},
       false},
      {13,
       K::Words,
       "All sorts of words",
       "Short and long, mixed together.",
       {},
       115,
       10,
       WordLengthRange{3, 8},
       false},
      {14,
       K::Words,
       "Your weak-key words",
       "Words built around the keys you miss most.",
       {},
       110,
       10,
       WordLengthRange{3, 8},
       true},
  };
  return levels;
}

const CatchLevel* catchLevelById(int id) {
  for (const CatchLevel& level : catchLevels()) {
    if (level.id == id) return &level;
  }
  return nullptr;
}

const CatchLevel* nextCatchLevel(int id) {
  // Id 14 looks for 15, finds nothing and gives null, so the end of the table needs no case of its
  // own.
  return catchLevelById(id + 1);
}

CatchPool catchLevelPool(const CatchLevel& level, const QStringList& weakKeys,
                         const keyboard::KeyboardLayout& layout) {
  // Set only for a personalised level with no weak keys. Other levels report false even when the
  // weak keys are empty.
  const bool fallback = level.personalised && weakKeys.isEmpty();
  if (level.kind == CatchLevelKind::Words) {
    if (level.personalised) return {wordsWithWeakKeys(weakKeys), fallback};
    return {wordsInLengthRange(level.wordLengths.value_or(WordLengthRange{})), false};
  }
  // Level keys are positions, so the layout turns them into the characters it types there. Weak
  // keys are already characters and are returned below unconverted, in their given order.
  if (!level.personalised) return {keyboard::baseCharacters(level.keys, layout), false};
  if (fallback) return {keyboard::baseCharacters(RowKeySets::home(), layout), true};
  return {weakKeys, false};
}

}  // namespace keystrel::games
