#pragma once

namespace keystrel::games {

// How one letter of a word target stands: typed, the one to type next, or still to come.
enum class WordChipState { Done, Current, Waiting };

// Every letter is done once the word is complete; otherwise those before the cursor are.
WordChipState wordChipState(int index, int cursor, bool complete);

}  // namespace keystrel::games
