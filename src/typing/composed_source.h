#pragma once

#include <optional>

#include <QList>

#include "typing/category_sentences.h"
#include "typing/passage_random.h"
#include "typing/stream_memory.h"
#include "typing/text_candidate.h"

namespace keystrel::typing {

// A text of three bank sentences of one category (all that are left when four or fewer),
// preferring a category other than the last served and the categories with most left. The
// sentences it takes, and those served meanwhile, leave the bank for good.
std::optional<TextCandidate> composeFromBank(QList<CategorySentences>& bank,
                                             const StreamMemory& memory,
                                             const FractionSource& random);

}  // namespace keystrel::typing
