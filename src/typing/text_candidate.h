#pragma once

#include <QString>

#include "typing/passage_category.h"

namespace keystrel::typing {

// A text one of the stream's sources offers, not yet served.
struct TextCandidate {
  QString text;
  PassageCategory category = PassageCategory::General;
};

}  // namespace keystrel::typing
