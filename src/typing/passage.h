#pragma once

#include <QString>

#include "typing/passage_category.h"
#include "typing/text_difficulty.h"

namespace keystrel::typing {

// A catalogue entry: one paragraph of plain ASCII with single spaces.
struct Passage {
  QString id;
  TextDifficulty difficulty = TextDifficulty::Easy;
  PassageCategory category = PassageCategory::General;
  QString text;

  bool operator==(const Passage&) const = default;
};

// One sentence of the bank; its difficulty is worked out from its wording.
struct BankSentence {
  PassageCategory category = PassageCategory::General;
  QString text;

  bool operator==(const BankSentence&) const = default;
};

}  // namespace keystrel::typing
