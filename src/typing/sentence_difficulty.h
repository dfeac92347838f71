#pragma once

#include <QString>

#include "typing/text_difficulty.h"

namespace keystrel::typing {

// Hard with digits or symbols, medium with other punctuation or more than 95 characters,
// otherwise easy: the same promise the catalogue's difficulties make.
TextDifficulty sentenceDifficulty(const QString& sentence);

}  // namespace keystrel::typing
