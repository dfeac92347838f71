#pragma once

#include <QStringList>

namespace keystrel::games {

// Word lengths in letters, both ends included.
struct WordLengthRange {
  int min = 3;
  int max = 3;

  bool operator==(const WordLengthRange&) const = default;
};

// The games' words, shortest group first, each group in its own order.
const QStringList& gameWordList();
// The three-letter group, which stands in whenever a choice of words comes out empty.
const QStringList& threeLetterWords();

// The words of the list within the range, in list order.
QStringList wordsInLengthRange(int min, int max);
inline QStringList wordsInLengthRange(const WordLengthRange& range) {
  return wordsInLengthRange(range.min, range.max);
}

// The words holding any weak key, shortest first and in list order among equals; the
// three-letter group when there are no weak keys or fewer than six such words.
QStringList wordsWithWeakKeys(const QStringList& weakKeys);

}  // namespace keystrel::games
