/*
 * Cuts a text into words that join up without gaps: "a  b", with two spaces, gives "a ", " " and
 * "b", starting at 0, 2 and 3.
 */
#include "input/words.h"

namespace keystrel::input {

QList<Word> splitWords(const QString& text) {
  QList<Word> words;
  int start = 0;
  for (int i = 0; i < text.size(); ++i) {
    if (text.at(i) == QLatin1Char(' ')) {
      words.append({text.mid(start, i + 1 - start), start});
      start = i + 1;
    }
  }
  // After a final space nothing is left over, so no empty word is added.
  if (start < text.size()) words.append({text.mid(start), start});
  return words;
}

}  // namespace keystrel::input
