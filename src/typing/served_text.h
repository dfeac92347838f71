#pragma once

#include <QString>

#include "typing/passage_category.h"

namespace keystrel::typing {

enum class TextSource { Paragraph, Composed, Recombined };

// "paragraph", "composed" or "recombined".
QString textSourceId(TextSource source);

// One text as a passage stream hands it out.
struct ServedText {
  QString id;    // the catalogue id of a paragraph; otherwise source, hyphen, serial
  QString text;  // white space collapsed
  PassageCategory category = PassageCategory::General;
  TextSource source = TextSource::Paragraph;

  bool operator==(const ServedText&) const = default;
};

}  // namespace keystrel::typing
