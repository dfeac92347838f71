#include "games/word_chip_state.h"

namespace keystrel::games {

WordChipState wordChipState(int index, int cursor, bool complete) {
  if (complete || index < cursor) return WordChipState::Done;
  return index == cursor ? WordChipState::Current : WordChipState::Waiting;
}

}  // namespace keystrel::games
