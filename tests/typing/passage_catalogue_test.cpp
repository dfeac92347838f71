/*
 * Pins down the built-in typing texts by rebuilding, from a few compact tables, the listing the
 * catalogue should have and comparing it entry by entry with passageCatalogue(). expectedRows
 * turns the tables into one ordered list, which serves the order check and the length check alike.
 * The other tests walk the passages and the sentence bank directly for counts, repeats,
 * characters, sentence boundaries and a few exact texts. Offenders are usually gathered in a
 * string list that must stay empty, so a failure prints them.
 */
#include "typing/passage_catalogue.h"

#include <algorithm>
#include <array>

#include <QHash>
#include <QMap>

#include <gtest/gtest.h>

#include "typing/sentence_difficulty.h"
#include "typing/sentences.h"

// Every check over the built-in texts names all the passages that break it, not just the
// first, so one run shows the whole list to mend.

namespace keystrel::typing {
namespace {

using enum PassageCategory;
using enum TextDifficulty;

// General is left out: the count test expects it fourteenth in kPassageCategories, so loops that
// stop at this limit see the real categories alone.
constexpr int kCategoryCount = 13;

// Where a passage should stand: its id, difficulty and category, and which group it is in.
struct Row {
  QString id;
  TextDifficulty difficulty;
  PassageCategory category;
  int group;
};

// Listed in catalogue order, so moving an entry changes what the order check expects. The
// difficulty is not given, because the first letter of the id carries it: e1 is Easy, m1 Medium,
// h1 Hard.
constexpr std::pair<const char*, PassageCategory> kGroupOne[] = {
    {"e1", Learning},    {"e2", Work},        {"e3", Nature},      {"e4", Creativity},
    {"e5", DailyLife},   {"e6", Nature},      {"e7", Creativity},  {"e8", Travel},
    {"e9", Books},       {"e10", Travel},     {"e11", Nature},     {"e12", Books},
    {"e13", DailyLife},  {"e14", Travel},     {"e15", Learning},   {"e16", DailyLife},
    {"e17", Travel},     {"e18", DailyLife},  {"m1", Learning},    {"m2", History},
    {"m3", Science},     {"m4", History},     {"m5", Technology},  {"m6", Learning},
    {"m7", Work},        {"m8", Animals},     {"m9", DailyLife},   {"m10", Creativity},
    {"m11", Learning},   {"m12", Nature},     {"m13", Technology}, {"m14", Work},
    {"m15", History},    {"m16", Work},       {"m17", Nature},     {"m18", Creativity},
    {"m19", Creativity}, {"m20", Books},      {"h1", Work},        {"h2", Science},
    {"h3", Technology},  {"h4", Space},       {"h5", Technology},  {"h6", History},
    {"h7", DailyLife},   {"h8", Creativity},  {"h9", Technology},  {"h10", Science},
    {"h11", Work},       {"h12", Technology},
};

// Group 2: the difficulties of each category's 01 to 04, categories in list order.
constexpr std::array<const char*, kCategoryCount> kGroupTwo{"eemm", "emme", "memm", "eemm", "emem",
                                                            "eeme", "meme", "emem", "emem", "emem",
                                                            "meme", "emem", "meme"};

// Groups 3 to 5: one difficulty, so many passages of each category in list order.
struct CountedGroup {
  int group;
  TextDifficulty difficulty;
  std::array<int, kCategoryCount> perCategory;
};
// The counts add up to 100, 86 and 117 passages. With the 50 of group 1 and the 13 x 4 = 52 of
// group 2 that makes 405, the same as 144 + 132 + 129 in the count test, so a change here must be
// matched there.
constexpr CountedGroup kCountedGroups[] = {
    {3, Easy, {8, 8, 8, 8, 8, 8, 8, 8, 8, 7, 7, 7, 7}},
    {4, Medium, {7, 7, 7, 7, 6, 7, 7, 7, 7, 6, 6, 6, 6}},
    {5, Hard, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
};

TextDifficulty difficultyOfLetter(char letter) {
  return letter == 'e' ? Easy : letter == 'm' ? Medium : Hard;
}

// Rows come out in the order the catalogue must have: group 1 as listed, then each later group by
// category and number. The length test pairs row i with passage i, so it depends on this order
// too.
QList<Row> expectedRows() {
  QList<Row> rows;
  for (const auto& [id, category] : kGroupOne)
    rows.append({QString::fromLatin1(id), difficultyOfLetter(id[0]), category, 1});
  for (int c = 0; c < kCategoryCount; ++c) {
    for (int n = 0; n < 4; ++n) {
      // n counts from 0, while ids count from 01 and are padded to two digits. For c = 0 the
      // string is "eemm", so nature-01 and nature-02 are Easy, nature-03 and nature-04 Medium.
      rows.append({QStringLiteral("%1-%2")
                       .arg(categoryId(kPassageCategories[c]))
                       .arg(n + 1, 2, 10, QChar(u'0')),
                   difficultyOfLetter(kGroupTwo[c][n]), kPassageCategories[c], 2});
    }
  }
  for (const CountedGroup& group : kCountedGroups) {
    for (int c = 0; c < kCategoryCount; ++c) {
      const PassageCategory category = kPassageCategories[c];
      for (int n = 1; n <= group.perCategory[c]; ++n) {
        rows.append({QStringLiteral("%1-%2-%3")
                         .arg(textDifficultyId(group.difficulty), categoryId(category))
                         .arg(n, 2, 10, QChar(u'0')),
                     group.difficulty, category, group.group});
      }
    }
  }
  return rows;
}

// The lines that differ, by position, so a slip shows where it is rather than a whole listing.
QStringList differences(const QStringList& actual, const QStringList& expected) {
  QStringList found;
  // Runs to the end of the longer list, so a missing or surplus entry is reported against
  // "nothing". An entry lost in the middle shifts those after it, which makes the first line
  // reported the place to look.
  for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i) {
    const QString a = actual.value(i, QStringLiteral("nothing"));
    const QString e = expected.value(i, QStringLiteral("nothing"));
    if (a != e) found.append(QStringLiteral("#%1: %2, expected %3").arg(i + 1).arg(a, e));
  }
  return found;
}

QString describe(const QString& id, TextDifficulty difficulty, PassageCategory category) {
  return QStringLiteral("%1 %2 %3").arg(id, textDifficultyId(difficulty), categoryId(category));
}

TEST(BuiltInCatalogue, HoldsEveryPassageInItsPlaceWithItsDifficultyAndCategory) {
  QStringList expected;
  for (const Row& row : expectedRows())
    expected.append(describe(row.id, row.difficulty, row.category));
  QStringList actual;
  for (const Passage& p : passageCatalogue())
    actual.append(describe(p.id, p.difficulty, p.category));
  EXPECT_EQ(differences(actual, expected), QStringList());
}

TEST(BuiltInCatalogue, HasThePassagesOfEachCategoryAndDifficulty) {
  // Passages of each category, in list order, then of all: easy, medium, hard.
  const QStringList expected{
      "nature 13 11 9",  "science 10 10 11",   "technology 9 12 13",  "learning 12 12 9",
      "travel 14 8 9",   "daily-life 15 9 10", "creativity 12 12 10", "animals 10 10 9",
      "space 10 9 10",   "books 11 9 9",       "work 10 11 11",       "habits 9 8 9",
      "history 9 11 10", "all 144 132 129",
  };
  QMap<PassageCategory, std::array<int, 3>> counts;
  for (const Passage& p : passageCatalogue()) {
    // Slots 0, 1 and 2 stand for easy, medium and hard. This needs the three enumerators to be
    // consecutive and no passage to carry another difficulty.
    const int level = int(p.difficulty) - int(Easy);
    ++counts[p.category][level];
    // General doubles as the running total over all passages and is printed as "all".
    ++counts[General][level];
  }
  QStringList actual;
  for (PassageCategory category : kPassageCategories) {
    const std::array<int, 3> n = counts.value(category);
    const QString name = category == General ? QStringLiteral("all") : categoryId(category);
    actual.append(QStringLiteral("%1 %2 %3 %4").arg(name).arg(n[0]).arg(n[1]).arg(n[2]));
  }
  EXPECT_EQ(differences(actual, expected), QStringList());
}

TEST(BuiltInCatalogue, KeepsEachGroupsLengthsAndSentenceCounts) {
  struct Shape {
    int shortest;
    int longest;
    QMap<int, int> passagesBySentences;  // sentences in a passage: how many passages
  };
  const QMap<int, Shape> expected{
      {1, {84, 172, {{1, 49}, {2, 1}}}},   {2, {149, 229, {{3, 52}}}},
      {3, {225, 265, {{4, 100}}}},         {4, {273, 326, {{3, 86}}}},
      {5, {240, 298, {{3, 62}, {4, 55}}}},
  };
  const QList<Row> rows = expectedRows();
  // Stops the test on a mismatch, because the loop below reads passage i for each row i and would
  // run past the end of a shorter catalogue.
  ASSERT_EQ(passageCatalogue().size(), rows.size());

  QStringList misshapen;
  QMap<int, QMap<int, int>> actual;
  qsizetype sentences = 0;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    const Passage& p = passageCatalogue()[i];
    const Shape shape = expected.value(rows[i].group);
    if (p.text.size() < shape.shortest || p.text.size() > shape.longest)
      misshapen.append(QStringLiteral("%1: %2 characters").arg(p.id).arg(p.text.size()));
    const int count = int(splitSentences(p.text).size());
    // This names a passage whose count is foreign to its group. The tallies compared after the
    // loop catch permitted counts in the wrong proportion, such as 61 passages of three sentences
    // in group 5.
    if (!shape.passagesBySentences.contains(count))
      misshapen.append(QStringLiteral("%1: %2 sentences").arg(p.id).arg(count));
    ++actual[rows[i].group][count];
    sentences += count;
  }
  EXPECT_EQ(misshapen, QStringList());
  for (auto it = expected.begin(); it != expected.end(); ++it)
    EXPECT_EQ(actual[it.key()], it->passagesBySentences) << "group " << it.key();
  // Group 1 gives 49 + 2 = 51, the next three 156, 400 and 258, and group 5 gives 62 x 3 + 55 x 4
  // = 406.
  EXPECT_EQ(sentences, 1271);
}

TEST(BuiltInCatalogue, RepeatsNoPassageAndNoSentenceAnywhere) {
  // Passages and sentences are kept apart: a one-sentence passage is its own sentence.
  QHash<QString, QString> passageHolder;
  // Shared by the passages and the sentence bank, so a bank sentence that also stands in a passage
  // is caught.
  QHash<QString, QString> sentenceHolder;
  QStringList repeated;
  // The first holder stays on record, so a third copy is reported against the first again. Texts
  // must match exactly, down to case and punctuation.
  auto note = [&](QHash<QString, QString>& holders, const QString& text, const QString& holder) {
    if (holders.contains(text))
      repeated.append(QStringLiteral("%1 and %2: %3").arg(holders[text], holder, text));
    else
      holders.insert(text, holder);
  };
  for (const Passage& p : passageCatalogue()) {
    note(passageHolder, p.text, p.id);
    for (const QString& sentence : splitSentences(p.text))
      note(sentenceHolder, sentence, p.id);
  }
  for (const BankSentence& s : sentenceBank())
    note(sentenceHolder, s.text, QStringLiteral("bank ") + categoryId(s.category));
  EXPECT_EQ(repeated, QStringList());
}

TEST(BuiltInCatalogue, WritesEachDifficultyInItsOwnCharacters) {
  const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  // Each set contains the one before it. They are stricter than sentenceDifficulty in places: an
  // exclamation mark still grades as Easy there and a hyphen as Medium, yet here both are admitted
  // in hard passages only.
  const QString easy = letters + QStringLiteral(" ,.'");
  const QString medium = easy + QStringLiteral(":;?\"");
  const QString hard = medium + QStringLiteral("0123456789!#$%&()+-/=@[]");
  const QMap<TextDifficulty, QString> allowed{{Easy, easy}, {Medium, medium}, {Hard, hard}};

  QStringList offending;
  // Easy passages are not graded by their wording: plain text turns Medium at 96 characters, and
  // the easy passages of group 3 have at least 225.
  QStringList mislabelled;
  for (const Passage& p : passageCatalogue()) {
    QString foreign;
    for (QChar c : p.text) {
      if (!allowed[p.difficulty].contains(c) && !foreign.contains(c)) foreign.append(c);
    }
    if (!foreign.isEmpty()) offending.append(p.id + u' ' + foreign);
    // A medium or hard passage shows its level in its wording, not just in its label.
    if (p.difficulty != Easy && sentenceDifficulty(p.text) != p.difficulty)
      mislabelled.append(p.id);
  }
  EXPECT_EQ(offending, QStringList());
  EXPECT_EQ(mislabelled, QStringList());
}

bool startsASentence(const QString& sentence) {
  // One opening mark may come first, so 'Why?' is judged by its W. front() needs a character,
  // which holds because splitSentences drops empty pieces.
  qsizetype i = QStringView(u"\"'([").contains(sentence.front()) ? 1 : 0;
  if (i >= sentence.size()) return false;
  const QChar c = sentence[i];
  return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool endsASentence(const QString& sentence) {
  qsizetype last = sentence.size() - 1;
  // One closing mark is skipped, so (It rained.) is judged by its full stop. Testing last > 0
  // keeps a lone mark from moving the index to -1.
  if (last > 0 && QStringView(u"\"')]").contains(sentence[last])) --last;
  return QStringView(u".?!").contains(sentence[last]);
}

TEST(BuiltInCatalogue, SplitsIntoWholeSentencesEachStartingAndEndingAsOne) {
  QStringList broken;
  auto check = [&](const QString& holder, const QString& text) {
    const QStringList sentences = splitSentences(text);
    // Joined again, the sentences must give back the very text: nothing dropped or altered.
    bool whole = sentences.join(u' ') == text;
    for (const QString& sentence : sentences)
      whole = whole && startsASentence(sentence) && endsASentence(sentence);
    if (!whole)
      broken.append(holder + QStringLiteral(": ") + sentences.join(QStringLiteral(" | ")));
  };
  for (const Passage& p : passageCatalogue())
    check(p.id, p.text);
  for (const BankSentence& s : sentenceBank())
    check(QStringLiteral("bank ") + categoryId(s.category), s.text);
  EXPECT_EQ(broken, QStringList());
}

TEST(BuiltInSentenceBank, HoldsSixPlainEasySentencesPerCategory) {
  QMap<PassageCategory, int> perCategory;
  QStringList notPlain;
  for (const BankSentence& s : sentenceBank()) {
    ++perCategory[s.category];
    // The full stop must be the very last character, which also rules out questions, exclamations
    // and sentences closed by a quotation mark.
    if (splitSentences(s.text).size() != 1 || !s.text.endsWith(u'.') ||
        sentenceDifficulty(s.text) != Easy)
      notPlain.append(s.text);
  }
  QMap<PassageCategory, int> expected;
  // Just these 13 keys are expected, so a sentence filed under General would fail the comparison
  // too. The bank holds 13 x 6 = 78 sentences in all.
  for (int c = 0; c < kCategoryCount; ++c)
    expected.insert(kPassageCategories[c], 6);
  EXPECT_EQ(perCategory, expected);
  EXPECT_EQ(notPlain, QStringList());
}

TEST(BuiltInCatalogue, HoldsTheQuotedTextsWordForWord) {
  const std::pair<const char*, const char*> passages[] = {
      {"e1",
       "The best way to learn a new skill is to practise it a little every day rather than all "
       "at once."},
      {"medium-books-01",
       "Readers have used almost anything as a bookmark: a bus ticket, a pressed flower, a "
       "birthday card, or a strip of ribbon. Secondhand bookshops often find these forgotten "
       "objects tucked between the pages. Each one is a small clue about the person who stopped "
       "reading there, and why they may never have come back."},
      {"hard-nature-02",
       "Our pond survey on 14 May counted 37 frogs, 12 newts and 1 very patient heron. The water "
       "was 1.2 m deep at the centre and 17.5 C at 9:15; by 15:30 it had reached 21 C. Next "
       "spring we will repeat the count [same route, same times] and compare the totals."},
  };
  // An id that is absent yields an empty string from the lookup below, which matches none of the
  // quoted texts.
  QHash<QString, QString> textOf;
  for (const Passage& p : passageCatalogue())
    textOf.insert(p.id, p.text);
  for (const auto& [id, text] : passages)
    EXPECT_EQ(textOf.value(QString::fromLatin1(id)), QString::fromLatin1(text)) << id;

  const BankSentence bankSentences[] = {
      {Nature, "The wind picked up just before the storm arrived."},
      {Creativity, "Musicians often practise the hardest bar first."},
      {History, "Sailors once measured speed by counting knots on a rope as it ran out."},
  };
  for (const BankSentence& s : bankSentences)
    EXPECT_TRUE(sentenceBank().contains(s)) << s.text.toStdString();
}

}  // namespace
}  // namespace keystrel::typing
