#pragma once

#include <QList>
#include <QString>

namespace keystrel::input {

struct Word {
  QString text;  // with the space that ends it, if any
  int start = 0;

  int end() const { return start + static_cast<int>(text.size()); }
  bool operator==(const Word&) const = default;
};

// A word ends just after each space, so every space belongs to the word before it.
QList<Word> splitWords(const QString& text);

}  // namespace keystrel::input
