/*
 * Reads tab-separated tables into passages or bank sentences and stops at the first bad line. Both
 * parsers take numbered lines from dataLines, check the field count before touching a field, then
 * check the fields from left to right. They return either all rows and an empty error, or no rows
 * and a message with the line number, so a caller never gets a partial list.
 */
#include "typing/catalogue_parser.h"

#include <QSet>
#include <QStringList>

#include "typing/sentences.h"

namespace keystrel::typing {
namespace {

struct TableLine {
  int number;  // from 1, as an editor shows it
  QStringList fields;
};

// Skipped lines still count: after one comment and one blank line, the first row is number 3. A
// row is split untrimmed, so empty fields at its end survive and "a", tab, "b", tab, tab has four
// fields.
QList<TableLine> dataLines(const QString& table) {
  QList<TableLine> lines;
  const QStringList rawLines = table.split(u'\n');
  for (qsizetype i = 0; i < rawLines.size(); ++i) {
    QString line = rawLines.at(i);
    // In a table with CRLF line ends the carriage return would stay in the last field, where
    // textProblem refuses it as a control character.
    if (line.endsWith(u'\r')) line.chop(1);
    if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
    lines.append({static_cast<int>(i + 1), line.split(u'\t')});
  }
  return lines;
}

QString lineError(const TableLine& line, const QString& problem) {
  return QStringLiteral("line %1: %2").arg(line.number).arg(problem);
}

// Gives nothing both for an id that names no category and for General, so the parsers report the
// two alike as unknown.
std::optional<PassageCategory> readCategory(const QString& field) {
  const auto category = categoryFromId(field);
  // General is what a text without a category counts as; the tables always name one.
  if (category == PassageCategory::General) return std::nullopt;
  return category;
}

// Why a text is not plain, single-spaced printable ASCII; empty when it is.
QString textProblem(const QString& text) {
  if (text.isEmpty()) return QStringLiteral("empty text");
  for (QChar c : text) {
    // Space to tilde is accepted. An é is reported as U+00e9, and a character above U+FFFF by the
    // first half of its surrogate pair.
    if (c.unicode() < 0x20 || c.unicode() > 0x7e)
      return QStringLiteral("character U+%1 is not plain ASCII")
          .arg(c.unicode(), 4, 16, QLatin1Char('0'));
  }
  if (text != collapseSpaces(text)) return QStringLiteral("spaces doubled or at an end");
  return {};
}

}  // namespace

TableParse<Passage> parsePassages(const QString& table) {
  QList<Passage> passages;
  QSet<QString> ids;
  for (const TableLine& line : dataLines(table)) {
    if (line.fields.size() != 4)
      return {std::nullopt, lineError(line, QStringLiteral("expected 4 fields"))};
    const QString& id = line.fields.at(0);
    // A missing id shows in the message as an empty pair of quotes.
    if (id.isEmpty() || ids.contains(id))
      return {std::nullopt,
              lineError(line, QStringLiteral("missing or repeated id \"%1\"").arg(id))};
    const auto difficulty = textDifficultyFromId(line.fields.at(1));
    // Mixed is a valid TextDifficulty but is refused here, as each passage needs one definite
    // level.
    if (!difficulty || difficulty == TextDifficulty::Mixed)
      return {std::nullopt,
              lineError(line, QStringLiteral("unknown difficulty \"%1\"").arg(line.fields.at(1)))};
    const auto category = readCategory(line.fields.at(2));
    if (!category)
      return {std::nullopt,
              lineError(line, QStringLiteral("unknown category \"%1\"").arg(line.fields.at(2)))};
    const QString& text = line.fields.at(3);
    if (const QString problem = textProblem(text); !problem.isEmpty())
      return {std::nullopt, lineError(line, problem)};
    ids.insert(id);
    passages.append({id, *difficulty, *category, text});
  }
  return {passages, {}};
}

TableParse<BankSentence> parseSentenceBank(const QString& table) {
  QList<BankSentence> sentences;
  for (const TableLine& line : dataLines(table)) {
    if (line.fields.size() != 2)
      return {std::nullopt, lineError(line, QStringLiteral("expected 2 fields"))};
    const auto category = readCategory(line.fields.at(0));
    if (!category)
      return {std::nullopt,
              lineError(line, QStringLiteral("unknown category \"%1\"").arg(line.fields.at(0)))};
    const QString& text = line.fields.at(1);
    if (const QString problem = textProblem(text); !problem.isEmpty())
      return {std::nullopt, lineError(line, problem)};
    // Runs after textProblem, so the splitter only sees non-empty, single-spaced ASCII.
    if (splitSentences(text).size() != 1)
      return {std::nullopt, lineError(line, QStringLiteral("more than one sentence"))};
    sentences.append({*category, text});
  }
  return {sentences, {}};
}

}  // namespace keystrel::typing
