/*
 * Loads the two built-in text tables from the program's resources on first use and keeps them
 * until it ends. Each accessor goes through builtInTable, which reads and parses the file and
 * stops the program if it cannot be opened or has a bad line.
 */
#include "typing/passage_catalogue.h"

#include <QFile>
#include <QtGlobal>

#include "typing/catalogue_parser.h"

namespace keystrel::typing {
namespace {

QString readResource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("Built-in text %s is missing.", qPrintable(path));
  return QString::fromUtf8(file.readAll());
}

template <typename Row>
QList<Row> builtInTable(const QString& path, TableParse<Row> (*parse)(const QString&)) {
  TableParse<Row> parsed = parse(readResource(path));
  // qFatal does not return, so the rows below are there to be moved out.
  if (!parsed.rows) qFatal("%s %s", qPrintable(path), qPrintable(parsed.error));
  return std::move(*parsed.rows);
}

}  // namespace

const QList<Passage>& passageCatalogue() {
  // A local static is filled once, even if threads race to the first call, and the returned
  // reference stays valid afterwards.
  static const QList<Passage> catalogue =
      builtInTable(QStringLiteral(":/passages/catalogue.tsv"), &parsePassages);
  return catalogue;
}

const QList<BankSentence>& sentenceBank() {
  static const QList<BankSentence> bank =
      builtInTable(QStringLiteral(":/passages/sentence_bank.tsv"), &parseSentenceBank);
  return bank;
}

}  // namespace keystrel::typing
