#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "typing/passage.h"

namespace keystrel::typing {

// Rows read from a tab-separated table, or why the table is wrong (the first bad line).
template <typename Row>
struct TableParse {
  std::optional<QList<Row>> rows;
  QString error;
};

// One passage a line: id, difficulty (easy, medium or hard), category, text. Lines starting
// with # and blank lines are skipped. Ids are unique; texts are plain printable ASCII with
// single spaces and no space at either end.
TableParse<Passage> parsePassages(const QString& table);

// One bank sentence a line: category, sentence (one sentence, written as a passage's text).
TableParse<BankSentence> parseSentenceBank(const QString& table);

}  // namespace keystrel::typing
