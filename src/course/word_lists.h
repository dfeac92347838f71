#pragma once

#include <QStringList>

namespace keystrel::course {

// Short words typed mostly from the home row, searched first, repeats and all.
const QStringList& starterWords();
// Everyday words, searched after the starter words.
const QStringList& commonWords();
// Whole sentences with capitals and full stops.
const QStringList& practiceSentences();

// The starter words and then the common words that the keys can type, each list in its own
// order and with its repeats. Case is ignored on both sides.
QStringList wordsTypedWith(const QStringList& keys);

}  // namespace keystrel::course
