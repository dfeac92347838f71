#include "typing/sentences.h"

#include <gtest/gtest.h>

#include "typing/sentence_difficulty.h"

namespace keystrel::typing {
namespace {

TEST(CollapseSpaces, TrimsAndMakesEveryRunOneSpace) {
  EXPECT_EQ(collapseSpaces(QStringLiteral("  a \t\n b  c ")), QStringLiteral("a b c"));
  EXPECT_EQ(collapseSpaces(QStringLiteral(" \n ")), QString());
}

TEST(SplitSentences, SplitsOnlyWhereTheNextSentenceStarts) {
  struct Case {
    const char* text;
    QStringList sentences;
  };
  const Case cases[] = {
      {"One. Two? Three! 4 left.", {"One.", "Two?", "Three!", "4 left."}},
      // A lower-case word or a comma never starts a sentence.
      {"See p. ten. Then go.", {"See p. ten.", "Then go."}},
      {"Red, Green and Blue.", {"Red, Green and Blue."}},
      // A time's colon is no end, but its full stop is.
      {"We met at 9:15. Then it rained.", {"We met at 9:15.", "Then it rained."}},
      // The closing mark stays with the sentence it closes.
      {"She said \"Stop.\" Then left.", {"She said \"Stop.\"", "Then left."}},
      {"(It rained.) [Later] it did not.", {"(It rained.)", "[Later] it did not."}},
      {"Ask. 'Why?' he said.", {"Ask.", "'Why?' he said."}},
      // A closer alone ends nothing; nor does a full stop before an opener and a lower case.
      {"It works (mostly) Today.", {"It works (mostly) Today."}},
      {"Done. (see below)", {"Done. (see below)"}},
      // White space is collapsed first, so any run splits and empty pieces vanish.
      {"  One.\n\n  Two.  ", {"One.", "Two."}},
      {"", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(splitSentences(QString::fromUtf8(c.text)), c.sentences) << c.text;
}

TEST(SentenceDifficulty, SymbolsAndDigitsAreHardOtherPunctuationOrLengthMedium) {
  struct Case {
    const char* sentence;
    TextDifficulty difficulty;
  };
  const QString longPlain = QString(u'a').repeated(95);
  const Case cases[] = {
      {"It's late, isn't it? Yes!", TextDifficulty::Easy},
      {"Bring: bread; milk.", TextDifficulty::Medium},
      {"He said \"no\".", TextDifficulty::Medium},
      {"A well-known road.", TextDifficulty::Medium},
      {"Wait 5 minutes.", TextDifficulty::Hard},
      {"Use and/or.", TextDifficulty::Hard},
      {"Mix (well).", TextDifficulty::Hard},
      // Hard wins over medium.
      {"Pay $5: now.", TextDifficulty::Hard},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sentenceDifficulty(QString::fromUtf8(c.sentence)), c.difficulty) << c.sentence;
  EXPECT_EQ(sentenceDifficulty(longPlain), TextDifficulty::Easy);
  EXPECT_EQ(sentenceDifficulty(longPlain + u'a'), TextDifficulty::Medium);
}

}  // namespace
}  // namespace keystrel::typing
