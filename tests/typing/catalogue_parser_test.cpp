/*
 * Feeds small tab-separated tables to the passage and sentence parsers and checks the two outcomes
 * of a TableParse: a list of rows, or no rows and an error that names the line. Bad lines stand in
 * tables beside the exact message expected, so a change of wording has to be made here as well.
 * The last test goes through passageCatalogue() and sentenceBank() instead, which ties it to the
 * text of the built-in tables.
 */
#include "typing/catalogue_parser.h"

#include <gtest/gtest.h>

#include "typing/passage_catalogue.h"

namespace keystrel::typing {
namespace {

TEST(ParsePassages, ReadsRowsSkippingCommentsAndBlankLines) {
  // The first row ends in "\r\n" and the second in "\n", yet neither expected text holds a "\r",
  // so both line endings must be accepted and stripped.
  const TableParse<Passage> parsed =
      parsePassages(QStringLiteral("# id, difficulty, category, text\n"
                                   "\n"
                                   "e1\teasy\tdaily-life\tA plain text.\r\n"
                                   "h1\thard\tspace\tLaunch at 9:15 [UTC].\n"));
  // An ASSERT, because the comparison below dereferences rows.
  ASSERT_TRUE(parsed.rows) << parsed.error.toStdString();
  EXPECT_EQ(*parsed.rows,
            (QList<Passage>{
                {"e1", TextDifficulty::Easy, PassageCategory::DailyLife, "A plain text."},
                {"h1", TextDifficulty::Hard, PassageCategory::Space, "Launch at 9:15 [UTC]."}}));
}

TEST(ParsePassages, RefusesABadLineNamingIt) {
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"x1\teasy\tnature", "line 2: expected 4 fields"},
      {"x1\teasy\tnature\tText.\textra", "line 2: expected 4 fields"},
      {"e1\teasy\tnature\tRepeated id.", "line 2: missing or repeated id \"e1\""},
      {"\teasy\tnature\tNo id.", "line 2: missing or repeated id \"\""},
      {"x1\tmixed\tnature\tText.", "line 2: unknown difficulty \"mixed\""},
      {"x1\tEasy\tnature\tText.", "line 2: unknown difficulty \"Easy\""},
      {"x1\teasy\tgeneral\tText.", "line 2: unknown category \"general\""},
      {"x1\teasy\tdaily life\tText.", "line 2: unknown category \"daily life\""},
      {"x1\teasy\tnature\t", "line 2: empty text"},
      {"x1\teasy\tnature\tTwo  spaces.", "line 2: spaces doubled or at an end"},
      {"x1\teasy\tnature\tEnds with a space. ", "line 2: spaces doubled or at an end"},
      {"x1\teasy\tnature\tIt\u2019s curly.", "line 2: character U+2019 is not plain ASCII"},
  };
  for (const Case& c : cases) {
    const TableParse<Passage> parsed =
        parsePassages(QStringLiteral("e1\teasy\tnature\tFine.\n") + QString::fromUtf8(c.line));
    // The good first row is not handed back either: one bad line refuses the whole table.
    EXPECT_FALSE(parsed.rows) << c.line;
    EXPECT_EQ(parsed.error, QString::fromUtf8(c.error)) << c.line;
  }
}

TEST(ParseSentenceBank, ReadsOneSentenceALineAndRefusesMore) {
  const TableParse<BankSentence> good =
      parseSentenceBank(QStringLiteral("# category, sentence\nbooks\tA quiet page.\n"));
  ASSERT_TRUE(good.rows) << good.error.toStdString();
  EXPECT_EQ(*good.rows, (QList<BankSentence>{{PassageCategory::Books, "A quiet page."}}));

  const std::pair<const char*, const char*> bad[] = {
      {"books\tOne. Two.", "line 1: more than one sentence"},
      {"books", "line 1: expected 2 fields"},
      {"novels\tA page.", "line 1: unknown category \"novels\""},
      {"books\t A page.", "line 1: spaces doubled or at an end"},
  };
  for (const auto& [line, error] : bad) {
    const TableParse<BankSentence> parsed = parseSentenceBank(QString::fromUtf8(line));
    EXPECT_FALSE(parsed.rows) << line;
    EXPECT_EQ(parsed.error, QString::fromUtf8(error)) << line;
  }
}

TEST(BuiltInCatalogue, LoadsFromTheProgramsResources) {
  const QList<Passage>& catalogue = passageCatalogue();
  ASSERT_FALSE(catalogue.isEmpty());
  EXPECT_EQ(catalogue.first(),
            (Passage{"e1", TextDifficulty::Easy, PassageCategory::Learning,
                     "The best way to learn a new skill is to practise it a little every day "
                     "rather than all at once."}));
  // Compares addresses, not contents: both calls must return the same list.
  EXPECT_EQ(&catalogue, &passageCatalogue());

  const QList<BankSentence>& bank = sentenceBank();
  EXPECT_TRUE(bank.contains(BankSentence{PassageCategory::Creativity,
                                         "Musicians often practise the hardest bar first."}));
}

}  // namespace
}  // namespace keystrel::typing
