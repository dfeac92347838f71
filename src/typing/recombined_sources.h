#pragma once

#include <optional>

#include <QList>

#include "typing/category_sentences.h"
#include "typing/passage_random.h"
#include "typing/stream_memory.h"
#include "typing/text_candidate.h"

namespace keystrel::typing {

// Three or four of the least recently served sentences of one category, mixed anew; the
// categories whose sentences have rested longest, other than the last served, come first.
// Nothing when no category has two sentences or every attempt repeats a served text.
std::optional<TextCandidate> recombineByCategory(const QList<CategoryPool>& pools,
                                                 const StreamMemory& memory,
                                                 const FractionSource& random);

// Four of the least recently served sentences of any category, as a General text.
std::optional<TextCandidate> recombineFromEverything(const QList<CategoryPool>& pools,
                                                     const StreamMemory& memory,
                                                     const FractionSource& random);

}  // namespace keystrel::typing
