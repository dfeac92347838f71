#pragma once

#include <QList>

#include "typing/passage.h"

namespace keystrel::typing {

// The built-in catalogue and sentence bank, in table order. Read from the program's resources
// on first use and kept for the program's life; a bad table stops the program with its line.
const QList<Passage>& passageCatalogue();
const QList<BankSentence>& sentenceBank();

}  // namespace keystrel::typing
