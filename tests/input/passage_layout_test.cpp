#include "input/passage_layout.h"

#include <gtest/gtest.h>

#include "input/words.h"

namespace keystrel::input {
namespace {

QList<PassageLine> linesOf(const char* text, int columns, int windowStart = 0) {
  return layoutPassage(splitWords(QString::fromUtf8(text)), windowStart, columns).lines;
}

TEST(Words, EachSpaceBelongsToTheWordBeforeIt) {
  EXPECT_EQ(splitWords(QStringLiteral("ab cd")),
            (QList<Word>{{QStringLiteral("ab "), 0}, {QStringLiteral("cd"), 3}}));
  EXPECT_EQ(splitWords(QStringLiteral("a  b ")),
            (QList<Word>{
                {QStringLiteral("a "), 0}, {QStringLiteral(" "), 2}, {QStringLiteral("b "), 3}}));
  EXPECT_TRUE(splitWords(QString()).isEmpty());
}

TEST(LineBreaking, NeverSplitsAWord) {
  struct Case {
    const char* text;
    int columns;
    QList<PassageLine> lines;
  };
  const Case cases[] = {
      // The space ending a line may hang past the edge.
      {"hello world foo", 11, {{0, 12}, {12, 15}}},
      {"hello world foo", 10, {{0, 6}, {6, 15}}},
      {"hello world foo", 8, {{0, 6}, {6, 12}, {12, 15}}},
      // A word longer than a line stands alone rather than being cut.
      {"a verylongword b", 5, {{0, 2}, {2, 15}, {15, 16}}},
      // Two spaces: the second is a word of its own and takes no room at a line's end.
      {"a  b", 2, {{0, 3}, {3, 4}}},
      {"", 10, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(linesOf(c.text, c.columns), c.lines) << c.text << " @" << c.columns;
}

TEST(PassageWindow, MovesInWholeStepsBehindTheCursor) {
  const std::pair<int, int> cases[] = {{0, 0},       {1200, 0},    {2699, 0},
                                       {2700, 1500}, {4199, 1500}, {4200, 3000}};
  for (const auto& [cursor, start] : cases)
    EXPECT_EQ(passageWindowStart(cursor), start) << cursor;
}

TEST(PassageWindow, WordsEndingAtTheWindowStartAreDropped) {
  // "abcd " words: the one at 1495 ends exactly at 1500 and goes; the next starts the text.
  QString text;
  while (text.size() < 3000)
    text += QStringLiteral("abcd ");
  const QList<Word> words = splitWords(text);
  EXPECT_EQ(layoutPassage(words, passageWindowStart(2699), 40).lines.first().start, 0);
  EXPECT_EQ(layoutPassage(words, passageWindowStart(2700), 40).lines.first().start, 1500);

  // A word across the window start is still shown whole.
  QString seven;
  while (seven.size() < 3000)
    seven += QStringLiteral("abcdef ");
  const PassageLayout layout = layoutPassage(splitWords(seven), 1500, 40);
  EXPECT_EQ(layout.lines.first().start, 1498);
}

TEST(PassageWindow, CaretLineAndScroll) {
  const PassageLayout layout = layoutPassage(splitWords(QStringLiteral("aaa bbb ccc ddd")), 0, 4);
  ASSERT_EQ(layout.lines.size(), 4);
  const std::pair<int, int> offsets[] = {{0, 0}, {3, 0}, {4, 1}, {11, 2}, {12, 3}, {15, 3}};
  for (const auto& [offset, line] : offsets)
    EXPECT_EQ(layout.lineOf(offset), line) << offset;

  // The caret's line is the second visible one once past the first line.
  EXPECT_DOUBLE_EQ(passageScrollTop(0, 44), 0);
  EXPECT_DOUBLE_EQ(passageScrollTop(1, 44), 0);
  EXPECT_DOUBLE_EQ(passageScrollTop(2, 44), 44);
  EXPECT_DOUBLE_EQ(passageScrollTop(5, 42.9), 4 * 42.9);

  EXPECT_FALSE(passageScrollShouldMove(42.9, 44.9));
  EXPECT_TRUE(passageScrollShouldMove(42.9, 45.0));
}

}  // namespace
}  // namespace keystrel::input
