/*
 * Draws texts from PassageStream and checks the order in which its sources take over: whole
 * passages first, then texts composed from the sentence bank where the difficulty has them, then
 * recombined sentences. The expected sets are computed from the catalogue and bank themselves, so
 * new passages need no change here, while a bank category that stops holding six sentences breaks
 * the composing test. A stream keeps its position between draws, so the checks in a test depend on
 * the draws made before them. The last test runs all layouts and difficulties and asks only that
 * the texts can be typed.
 */
#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

#include "keyboard/character_targets.h"
#include "keyboard/keyboard_layouts.h"
#include "typing/passage_catalogue.h"
#include "typing/sentences.h"
#include "typing/test_stream.h"

// The stream over the built-in catalogue and bank, where the sizes of the real tables decide
// what comes when.

namespace keystrel::typing {
namespace {

using enum TextDifficulty;

// The last seed is 2^32 - 1, the largest 32-bit unsigned value, which needs the 64-bit type.
constexpr qint64 kSeeds[] = {1, 2024, 4294967295};

// Advances the caller's stream, so a later take() or next() goes on from where this one stopped.
QList<ServedText> take(PassageStream& stream, int count) {
  QList<ServedText> texts;
  for (int i = 0; i < count; ++i)
    texts.append(stream.next());
  return texts;
}

// The size of this set also serves as the number of passages to draw. That works because the
// parser refuses repeated ids.
QSet<QString> idsOf(TextDifficulty difficulty) {
  QSet<QString> ids;
  for (const Passage& p : passageCatalogue()) {
    if (p.difficulty == difficulty) ids.insert(p.id);
  }
  return ids;
}

// As a set, the result ignores order and counts a repeated sentence once.
QSet<QString> sentencesOf(const QString& text) {
  const QStringList sentences = splitSentences(text);
  return {sentences.begin(), sentences.end()};
}

const keyboard::KeyboardLayout& us() {
  return keyboard::layoutById(QStringLiteral("us"));
}

TEST(BuiltInStream, ServesEveryHardPassageOnceWithCategoriesTakingTurnsThenRecombines) {
  QMap<PassageCategory, QSet<QString>> hardSentences;
  for (const Passage& p : passageCatalogue()) {
    if (p.difficulty == Hard) hardSentences[p.category].unite(sentencesOf(p.text));
  }
  const QSet<QString> hardIds = idsOf(Hard);

  for (qint64 seed : kSeeds) {
    PassageStream stream = createTestStream(Hard, seed, us());
    // Draws as many texts as there are hard ids. If the ids drawn then equal the whole set, no
    // passage can have come twice.
    const QList<ServedText> texts = take(stream, int(hardIds.size()));
    QSet<QString> ids;
    QStringList repeatedCategory;
    for (qsizetype i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].source, TextSource::Paragraph) << texts[i].id.toStdString();
      ids.insert(texts[i].id);
      // The test for i == 0 must come first, as it keeps texts[i - 1] in range.
      if (i == 0 || texts[i].category != texts[i - 1].category) continue;
      // A repeat is allowed only once every other category has run out.
      for (qsizetype j = i; j < texts.size(); ++j) {
        // A later text of another category proves that one was still available. Space, Space,
        // Nature is recorded as a fault, while Nature, Space, Space is not. The break keeps it to
        // one entry for each repeat.
        if (texts[j].category != texts[i].category) {
          repeatedCategory.append(texts[i - 1].id + u' ' + texts[i].id);
          break;
        }
      }
    }
    EXPECT_EQ(ids, hardIds) << seed;
    EXPECT_EQ(repeatedCategory, QStringList()) << seed;

    const ServedText recombined = stream.next();
    EXPECT_EQ(recombined.source, TextSource::Recombined) << seed;
    EXPECT_NE(recombined.category, PassageCategory::General) << seed;
    const QSet<QString> sentences = sentencesOf(recombined.text);
    // Counted on the set, so a text that used a sentence twice would come out short.
    EXPECT_GE(sentences.size(), 3) << recombined.text.toStdString();
    EXPECT_LE(sentences.size(), 4) << recombined.text.toStdString();
    // Holds when all the sentences come from hard passages of the text's own category; a mix of
    // categories fails.
    EXPECT_TRUE(hardSentences[recombined.category].contains(sentences))
        << recombined.text.toStdString();
  }
}

TEST(BuiltInStream, ComposesFromTheBankInHalvesOnceTheEasyPassagesAreSpent) {
  QMap<PassageCategory, QSet<QString>> bankOf;
  for (const BankSentence& s : sentenceBank())
    bankOf[s.category].insert(s.text);
  const QSet<QString> easyIds = idsOf(Easy);

  for (qint64 seed : kSeeds) {
    PassageStream stream = createTestStream(Easy, seed, us());
    QSet<QString> ids;
    for (const ServedText& text : take(stream, int(easyIds.size())))
      ids.insert(text.id);
    EXPECT_EQ(ids, easyIds) << seed;

    // Six unserved sentences a category: three of them, later the other three.
    QMap<PassageCategory, QList<QSet<QString>>> halves;
    // Two texts for each category: with six sentences in a category and three to a text, this uses
    // up the bank exactly.
    for (int i = 0; i < 2 * bankOf.size(); ++i) {
      const ServedText text = stream.next();
      ASSERT_EQ(text.source, TextSource::Composed) << seed << ' ' << text.text.toStdString();
      // served() is read after next(), so the number in the id must count this text too.
      EXPECT_EQ(text.id, QStringLiteral("composed-%1").arg(stream.served()));
      halves[text.category].append(sentencesOf(text.text));
    }
    for (auto it = bankOf.begin(); it != bankOf.end(); ++it) {
      const QList<QSet<QString>>& parts = halves[it.key()];
      // Stops before parts[0] and parts[1] are read. A category that was not drawn gives an empty
      // list here, not a missing entry.
      ASSERT_EQ(parts.size(), 2) << categoryId(it.key()).toStdString();
      EXPECT_EQ(parts[0].size(), 3);
      // Works on a copy because unite() changes the set it is called on. With three sentences in
      // the first part, a union equal to the whole bank means the second part brought the other
      // three.
      EXPECT_EQ(QSet<QString>(parts[0]).unite(parts[1]), *it) << categoryId(it.key()).toStdString();
    }
    // With passages and bank both spent, the next text has to be recombined.
    EXPECT_EQ(stream.next().source, TextSource::Recombined) << seed;
  }
}

TEST(BuiltInStream, DrawsTypeableTextsOfEveryDifficultyOnEveryLayout) {
  for (const keyboard::KeyboardLayout& layout : keyboard::keyboardLayouts()) {
    for (TextDifficulty difficulty : kTextDifficulties) {
      const std::string name =
          layout.id.toStdString() + ' ' + textDifficultyId(difficulty).toStdString();
      PassageStream stream = createTestStream(difficulty, 77, layout);
      // Every passage the layout allows, then a few texts from the later sources.
      QList<ServedText> texts{stream.next()};
      EXPECT_EQ(texts.first().source, TextSource::Paragraph) << name;
      // The loop ends with the first text from a later source already in the list, and the three
      // below follow it. The size limit stops it at 406 texts should the stream go on serving
      // paragraphs.
      while (texts.last().source == TextSource::Paragraph && texts.size() <= 405)
        texts.append(stream.next());
      texts.append(take(stream, 3));

      // Collects the ids so that a single failure shows all the texts that cannot be typed.
      QStringList untypeable;
      for (const ServedText& text : texts) {
        if (text.text.isEmpty() || !keyboard::canTypeAll(text.text, layout))
          untypeable.append(text.id);
      }
      EXPECT_EQ(untypeable, QStringList()) << name;
    }
  }
}

}  // namespace
}  // namespace keystrel::typing
