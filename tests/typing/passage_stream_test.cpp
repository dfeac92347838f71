/*
 * Checks the stream that supplies typing texts through its whole life: admitted passages once
 * each, then texts composed from unused bank sentences, then recombinations of sentences already
 * served, and a fixed fallback when nothing new can be made. Small fixtures go into a stream and
 * take draws texts from it, each draw affecting what later ones may return. Tests of membership
 * run on a seeded generator, while tests of exact order feed a constant draw so the result can be
 * worked out by hand. The last tests cover the layout filter of createTestStream and fillAhead,
 * which keeps enough text ahead of the cursor.
 */
#include "typing/passage_stream.h"

#include <QSet>

#include <gtest/gtest.h>

#include "keyboard/keyboard_layouts.h"
#include "typing/fill_ahead.h"
#include "typing/sentences.h"
#include "typing/test_stream.h"

namespace keystrel::typing {
namespace {

using enum PassageCategory;
using enum TextDifficulty;

// Three plain sentences per passage, unique across the fixture: "Nature one a. …".
Passage passage(const QString& id, PassageCategory category, TextDifficulty difficulty = Easy) {
  // Upper case gives splitSentences the capital it needs after a full stop: passage("n1", Nature)
  // holds "NATURE n1 a. NATURE n1 b. NATURE n1 c." The digit would grade this wording as Hard, but
  // passages are admitted by the difficulty they are labelled with.
  const QString name = categoryId(category);
  QStringList sentences;
  for (const char* word : {"a", "b", "c"})
    sentences.append(QStringLiteral("%1 %2 %3.").arg(name.toUpper(), id, QLatin1String(word)));
  return {id, difficulty, category, sentences.join(u' ')};
}

// The numeral makes each sentence grade as Hard, and bank sentences are admitted by their wording,
// so the tests that expect these to be composed use a Mixed stream.
QList<BankSentence> bankOf(PassageCategory category, int count) {
  QList<BankSentence> bank;
  for (int i = 0; i < count; ++i)
    bank.append(
        {category, QStringLiteral("Bank %1 sentence %2.").arg(categoryId(category)).arg(i)});
  return bank;
}

// Moves the stream on, so a second take continues where the first stopped.
QList<ServedText> take(PassageStream& stream, int count) {
  QList<ServedText> texts;
  for (int i = 0; i < count; ++i)
    texts.append(stream.next());
  return texts;
}

PassageStream streamOf(const QList<Passage>& catalogue, const QList<BankSentence>& bank,
                       TextDifficulty difficulty = Mixed, qint64 seed = 7) {
  return createPassageStream(catalogue, bank, difficulty, passageRandom(seed));
}

const QList<Passage> kThreeCategories{
    passage("n1", Nature), passage("n2", Nature), passage("n3", Nature),
    passage("s1", Space),  passage("s2", Space),  passage("b1", Books),
};

TEST(PassageStream, TheSameSeedGivesTheSameTexts) {
  // Six passages and two composed texts account for the first 8 of the 40 draws, so the other 32
  // compare recombined texts as well.
  const QList<BankSentence> bank = bankOf(Work, 6);
  PassageStream first = streamOf(kThreeCategories, bank, Mixed, 99);
  PassageStream second = streamOf(kThreeCategories, bank, Mixed, 99);
  EXPECT_EQ(take(first, 40), take(second, 40));

  const keyboard::KeyboardLayout& us = keyboard::layoutById(QStringLiteral("us"));
  PassageStream builtIn = createTestStream(Mixed, 12345, us);
  PassageStream builtInAgain = createTestStream(Mixed, 12345, us);
  EXPECT_EQ(take(builtIn, 20), take(builtInAgain, 20));
}

TEST(PassageStream, ServesEveryAdmittedPassageOnceBeforeAnythingElse) {
  struct Case {
    TextDifficulty difficulty;
    QSet<QString> ids;
  };
  const QList<Passage> catalogue{passage("e1", Nature, Easy), passage("m1", Space, Medium),
                                 passage("h1", Books, Hard), passage("h2", Books, Hard),
                                 passage("e2", Books, Easy)};
  const Case cases[] = {
      {Mixed, {"e1", "m1", "h1", "h2", "e2"}},
      {Hard, {"h1", "h2"}},
      {Easy, {"e1", "e2"}},
  };
  for (const Case& c : cases) {
    PassageStream stream = streamOf(catalogue, bankOf(Work, 3), c.difficulty);
    // A set, since the order depends on the seed. Exactly as many texts are drawn as ids are
    // expected, so a repeat would leave the set short.
    QSet<QString> ids;
    for (const ServedText& text : take(stream, int(c.ids.size()))) {
      EXPECT_EQ(text.source, TextSource::Paragraph) << text.id.toStdString();
      // Collapsing must change nothing, which means the served text has no outer white space and
      // no run of spaces that would have to be typed.
      EXPECT_EQ(text.text, collapseSpaces(text.text));
      ids.insert(text.id);
    }
    EXPECT_EQ(ids, c.ids) << textDifficultyId(c.difficulty).toStdString();
    EXPECT_NE(stream.next().source, TextSource::Paragraph);
  }
}

TEST(PassageStream, ServesAllPassagesOfASingleCategory) {
  // With a single category there is no other to turn to between texts, and none of the three
  // passages may be held back for that.
  PassageStream stream = streamOf({passage("1", Work), passage("2", Work), passage("3", Work)}, {});
  QSet<QString> ids;
  for (const ServedText& text : take(stream, 3)) {
    EXPECT_EQ(text.category, Work);
    ids.insert(text.id);
  }
  EXPECT_EQ(ids, (QSet<QString>{"1", "2", "3"}));
}

TEST(PassageStream, ComposesThreeBankSentencesAtATimeOrTheLastFewTogether) {
  struct Case {
    int bankSize;
    QList<int> sentencesPerText;
  };
  // Three are taken at a time unless that would strand a single sentence: 7 gives 3 and then 4,
  // and 4 go at once, while 5 may end with a pair.
  const Case cases[] = {{6, {3, 3}}, {7, {3, 4}}, {5, {3, 2}}, {4, {4}}, {2, {2}}};
  for (const Case& c : cases) {
    PassageStream stream = streamOf({passage("p", Nature)}, bankOf(History, c.bankSize));
    EXPECT_EQ(stream.next().id, QStringLiteral("p"));
    QSet<QString> used;
    for (int expected : c.sentencesPerText) {
      const ServedText text = stream.next();
      EXPECT_EQ(text.source, TextSource::Composed);
      EXPECT_EQ(text.category, History);
      // served() already counts the text just returned, so the first composed text after the
      // passage is composed-2.
      EXPECT_EQ(text.id, QStringLiteral("composed-%1").arg(stream.served()));
      const QStringList sentences = splitSentences(text.text);
      EXPECT_EQ(sentences.size(), expected) << c.bankSize;
      for (const QString& sentence : sentences)
        EXPECT_FALSE(used.contains(sentence)) << sentence.toStdString();
      // Carried from text to text, so a bank sentence used in one composed text may not turn up in
      // the next.
      used.unite(QSet<QString>(sentences.begin(), sentences.end()));
    }
    EXPECT_NE(stream.next().source, TextSource::Composed) << c.bankSize;
  }
}

TEST(PassageStream, ComposesFirstFromOtherCategoriesWithMostLeft) {
  QList<BankSentence> bank = bankOf(Nature, 6);
  bank << bankOf(Books, 4) << bankOf(Space, 5);
  // Draws of 0 make every random key equal, so only the rules order the categories.
  PassageStream stream =
      createPassageStream({passage("p", Nature)}, bank, Mixed, [] { return 0.0; });
  stream.next();
  // The passage was Nature, so Space (5 left) beats Books (4) and keeps 2. Nature (6) then beats
  // Books and keeps 3. Books (4) beats Space (2) and goes whole, Nature's 3 beat Space's 2, and
  // Space ends with its pair.
  const std::pair<PassageCategory, int> expected[] = {
      {Space, 3}, {Nature, 3}, {Books, 4}, {Nature, 3}, {Space, 2}};
  for (const auto& [category, sentences] : expected) {
    const ServedText text = stream.next();
    EXPECT_EQ(text.source, TextSource::Composed);
    EXPECT_EQ(categoryId(text.category), categoryId(category)) << text.text.toStdString();
    EXPECT_EQ(splitSentences(text.text).size(), sentences) << text.text.toStdString();
  }
}

TEST(PassageStream, RecombinesTheLeastRecentlyServedSentencesFirst) {
  // Draws of 0: the two passages come as y, x, and shuffling [a, b, c] gives [b, c, a].
  PassageStream stream = createPassageStream({passage("x", Nature), passage("y", Nature)}, {},
                                             Mixed, [] { return 0.0; });
  // Sentences rejoin the queue in the order they were served. The third text leaves y as b, c, a,
  // and the same shuffle turns that into c, a, b for the fifth.
  QStringList texts;
  for (const ServedText& text : take(stream, 5))
    texts.append(text.text);
  EXPECT_EQ(texts, (QStringList{
                       "NATURE y a. NATURE y b. NATURE y c.", "NATURE x a. NATURE x b. NATURE x c.",
                       "NATURE y b. NATURE y c. NATURE y a.", "NATURE x b. NATURE x c. NATURE x a.",
                       "NATURE y c. NATURE y a. NATURE y b."}));
}

TEST(PassageStream, RecombinesFromAnotherCategoryWhoseSentencesRestedLongest) {
  struct Case {
    const char* name;
    QList<Passage> catalogue;
    // Covers the passages too: in both cases the first three entries are the original texts, and
    // recombining starts with the fourth.
    QList<PassageCategory> categories;
  };
  // Draws of 0 fix the order of the passages and of every mix.
  const Case cases[] = {
      // Served s, b, n: the categories then take turns, longest rested first.
      {"rested longest",
       {passage("n", Nature), passage("s", Space), passage("b", Books)},
       {Space, Books, Nature, Space, Books, Nature, Space, Books, Nature}},
      // Served n2, s, n1: nature's oldest sentences rested longest, yet it was served last.
      {"not the last served",
       {passage("n1", Nature), passage("n2", Nature), passage("s", Space)},
       {Nature, Space, Nature, Space, Nature}},
  };
  for (const Case& c : cases) {
    PassageStream stream = createPassageStream(c.catalogue, {}, Mixed, [] { return 0.0; });
    QList<PassageCategory> categories;
    for (const ServedText& text : take(stream, int(c.categories.size())))
      categories.append(text.category);
    EXPECT_EQ(categories, c.categories) << c.name;
  }
}

TEST(PassageStream, TakesAFourthSentenceWhenThreeWouldRepeatAText) {
  // Draws just under 1 leave every shuffle as it was, so the first three least recently
  // served sentences are the first passage again.
  PassageStream stream = createPassageStream({passage("x", Nature), passage("y", Nature)}, {},
                                             Mixed, [] { return 0.999999; });
  take(stream, 2);
  EXPECT_EQ(stream.next(),
            (ServedText{"recombined-3", "NATURE x a. NATURE x b. NATURE x c. NATURE y a.", Nature,
                        TextSource::Recombined}));
  // After the third text the queue runs y b, y c, x a, x b, x c, y a. Its first three make a text
  // not served before, so no fourth sentence is needed.
  EXPECT_EQ(stream.next().text, QStringLiteral("NATURE y b. NATURE y c. NATURE x a."));
}

TEST(PassageStream, TakesOnlyBankSentencesTheDifficultyAdmits) {
  const QList<BankSentence> bank{{Nature, "Plain words here."},
                                 {Nature, "More plain words."},
                                 {Nature, "Wait: a colon makes it medium."},
                                 {Nature, "And a semicolon; medium too."}};
  // With no passages, the very first text is already a composed one. A bank sentence carries no
  // difficulty of its own, so the colon and the semicolon are what admit two of the four.
  PassageStream stream = streamOf({}, bank, Medium);
  const ServedText text = stream.next();
  EXPECT_EQ(text.source, TextSource::Composed);
  const QStringList sentences = splitSentences(text.text);
  EXPECT_EQ(QSet<QString>(sentences.begin(), sentences.end()),
            (QSet<QString>{"Wait: a colon makes it medium.", "And a semicolon; medium too."}));
}

TEST(PassageStream, RecombinesSeenSentencesWithoutEverRepeatingAText) {
  PassageStream stream = streamOf(kThreeCategories, {});
  // Uses up the six passages, so the 300 texts drawn later are all recombined ones.
  const QList<ServedText> paragraphs = take(stream, int(kThreeCategories.size()));

  QHash<QString, PassageCategory> categoryOfSentence;
  for (const Passage& p : kThreeCategories) {
    for (const QString& sentence : splitSentences(p.text))
      categoryOfSentence.insert(sentence, p.category);
  }

  // Starts with the passages, so rebuilding an original passage counts as a repeat. Books shows
  // how soon a category runs dry: its three sentences have 3! = 6 orders, and one was served as
  // the passage itself.
  QSet<QString> served;
  for (const ServedText& text : paragraphs)
    served.insert(text.text);
  for (const ServedText& text : take(stream, 300)) {
    ASSERT_EQ(text.source, TextSource::Recombined);
    ASSERT_FALSE(served.contains(text.text)) << text.text.toStdString();
    served.insert(text.text);
    const QStringList sentences = splitSentences(text.text);
    // A General text may mix categories, so the check of each sentence against the text's category
    // does not apply to it.
    if (text.category == General) {
      EXPECT_EQ(sentences.size(), 4);
      continue;
    }
    // By category: 3 or 4 of that category's own sentences.
    EXPECT_GE(sentences.size(), 3);
    EXPECT_LE(sentences.size(), 4);
    for (const QString& sentence : sentences)
      EXPECT_EQ(categoryOfSentence.value(sentence), text.category) << sentence.toStdString();
  }
}

TEST(PassageStream, FallsBackAgainAndAgainWhenNothingIsLeft) {
  struct Case {
    const char* name;
    QList<Passage> catalogue;
    QStringList texts;
  };
  const QString fallback = kFallbackText.toString();
  const Passage single{"one", Easy, Travel, "Only one sentence here."};
  const Case cases[] = {
      {"nothing", {}, {fallback, fallback, fallback}},
      // One sentence can be neither recombined by category nor from everything anew.
      {"one sentence", {single}, {single.text, fallback, fallback}},
  };
  for (const Case& c : cases) {
    PassageStream stream = streamOf(c.catalogue, {});
    QStringList texts;
    for (const ServedText& text : take(stream, int(c.texts.size())))
      texts.append(text.text);
    EXPECT_EQ(texts, c.texts) << c.name;
  }

  PassageStream empty = streamOf({}, {});
  // The fallback repeats its text but not its id: the number counts the texts served, so the next
  // one is recombined-2.
  EXPECT_EQ(empty.next(), (ServedText{"recombined-1", fallback, General, TextSource::Recombined}));
  EXPECT_EQ(empty.next().id, QStringLiteral("recombined-2"));
}

TEST(TestStream, KeepsToWhatTheLayoutCanType) {
  // Mixed admits both passages, so a difference between the two layouts can come only from the
  // characters they type. The caret passage is expected on us and not on de.
  const QList<Passage> catalogue{{"caret", Hard, Science, "Work out 2^3 first."},
                                 {"plain", Easy, Nature, "Plain words only."}};
  const QSet<QString> usIds{"caret", "plain"};
  const QSet<QString> deIds{"plain"};
  for (const auto& [layoutId, ids] : {std::pair{"us", usIds}, std::pair{"de", deIds}}) {
    PassageStream stream = createTestStream(
        Mixed, 3, keyboard::layoutById(QString::fromLatin1(layoutId)), catalogue, {});
    QSet<QString> served;
    for (const ServedText& text : take(stream, int(ids.size())))
      served.insert(text.id);
    EXPECT_EQ(served, ids) << layoutId;
  }

  // A layout with no keys at all, over the built-in catalogue.
  keyboard::KeyboardLayout nothing;
  // With no keys, neither the catalogue nor the bank can contribute, and the fallback is served
  // from the first draw on, even though this layout cannot type it either.
  nothing.id = QStringLiteral("none");
  PassageStream stream = createTestStream(Mixed, 3, nothing);
  for (const ServedText& text : take(stream, 3))
    EXPECT_EQ(text.text, kFallbackText.toString());
  const QString filled = fillAhead(QString(), 0, stream);
  EXPECT_GE(filled.size(), kTextAhead);
  EXPECT_TRUE(filled.startsWith(kFallbackText.toString() + u' '));
}

TEST(FillAhead, AppendsTextsUntilEnoughLieAheadOfTheCursor) {
  struct Case {
    qsizetype length;
    qsizetype cursor;
    qsizetype filledLength;
  };
  // Texts of 100 characters, each joined with one space.
  const Case cases[] = {
      {1500, 0, 1500},                      // enough ahead already: unchanged
      {2000, 400, 2000},  {1499, 0, 1600},  // one character short: one more text
      {0, 0, 1514},                         // from nothing: no leading space
      {3000, 2900, 4414},
  };
  const QString hundred = QString(u'x').repeated(100);
  // From nothing, the first text adds 100 and each later one 101 with its space: 100 + 13 x 101 =
  // 1413 is short of 1500, and one more makes 1514. At 3000 with the cursor at 2900, 100 lie
  // ahead, so 14 texts add 1414.
  for (const Case& c : cases) {
    const QString start = QString(u'a').repeated(c.length);
    const QString filled = fillAhead(start, c.cursor, [&] { return hundred; });
    EXPECT_EQ(filled.size(), c.filledLength) << c.length << " @" << c.cursor;
    EXPECT_TRUE(filled.startsWith(start));
  }
}

TEST(FillAhead, StopsAtAnEmptyText) {
  // An empty text brings the goal no nearer, so filling has to end there instead of looping on,
  // and no joining space may be left after "abc".
  EXPECT_EQ(fillAhead(QStringLiteral("abc"), 0, [] { return QString(); }), QStringLiteral("abc"));
}

}  // namespace
}  // namespace keystrel::typing
