/*
 * Checks a layout that places items left to right and starts a new row when the next does not fit.
 * The tests ask heightForWidth for a height, set that geometry and read the boxes back, so the
 * promised height and the placing must agree. They also cover size hints, hidden items, equal
 * columns and wrapped text.
 */
#include "shell/ui/flow_layout.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace keystrel::shell::ui {
namespace {

// A box that asks for exactly its size and can shrink no further.
QWidget* box(QWidget* parent, int width, int height) {
  auto* widget = new QWidget(parent);
  widget->setFixedSize(width, height);
  return widget;
}

struct Wrapping {
  const char* name;
  int width;
  QList<QPoint> expected;  // top left corner of each box
  int height;
};

// Four boxes 100 × 30 (the third 40 high), spacing 10 across and 6 down.
TEST(FlowLayout, WrapsToTheWidthGivenAndGrowsDownward) {
  const Wrapping cases[] = {
      {"all in one row", 430, {{0, 5}, {110, 5}, {220, 0}, {330, 5}}, 40},
      {"the spacing does not fit", 429, {{0, 5}, {110, 5}, {220, 0}, {0, 46}}, 76},
      {"two rows of two", 210, {{0, 0}, {110, 0}, {0, 36}, {110, 41}}, 76},
      {"one a row, even when too narrow", 80, {{0, 0}, {0, 36}, {0, 72}, {0, 118}}, 148},
  };
  for (const Wrapping& c : cases) {
    QWidget row;
    auto* flow = new FlowLayout(&row, 10, 6);
    QList<QWidget*> boxes;
    for (int i = 0; i < 4; ++i) {
      boxes.append(box(&row, 100, i == 2 ? 40 : 30));
      flow->addWidget(boxes.back());
    }
    EXPECT_EQ(flow->heightForWidth(c.width), c.height) << c.name;
    flow->setGeometry(QRect(0, 0, c.width, c.height));
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(boxes[i]->pos(), c.expected[i]) << c.name << ", box " << i;
  }
}

TEST(FlowLayout, AsksForOneRowAndNeedsOnlyItsWidestItemAndItsMargins) {
  QWidget row;
  auto* flow = new FlowLayout(&row, 10, 6);
  flow->setContentsMargins(4, 2, 4, 2);
  flow->addWidget(box(&row, 100, 30));
  flow->addWidget(box(&row, 150, 20));
  QWidget* hidden = box(&row, 500, 50);
  flow->addWidget(hidden);
  hidden->hide();
  // The hint is 4 + 100 + 10 + 150 + 4 = 268 wide and 2 + 30 + 2 = 34 high; the minimum keeps only
  // the widest visible box, 150 + 8 = 158.
  EXPECT_EQ(flow->sizeHint(), QSize(268, 34));
  EXPECT_EQ(flow->minimumSize(), QSize(158, 34));
  // Margins count in the height too, and the hidden box takes no room.
  EXPECT_EQ(flow->heightForWidth(200), 2 + 30 + 6 + 20 + 2);
}

TEST(FlowLayout, EqualColumnsShareTheRowAndLineUpInHeight) {
  QWidget row;
  auto* flow = new FlowLayout(&row, 12, 12, FlowLayout::Widths::EqualColumns);
  QList<QWidget*> cards;
  for (int i = 0; i < 5; ++i) {
    auto* card = new QWidget(&row);
    card->setMinimumSize(150, i == 1 ? 90 : 70);
    flow->addWidget(card);
    cards.append(card);
  }
  const struct {
    int width;
    int columns;
    int cardWidth;
  } cases[] = {{1000, 5, 190}, {790, 4, 188}, {500, 3, 158}, {100, 1, 150}};
  // At 1000, five cards need 5 × 150 + 4 × 12 = 798, which fits, and each gets (1000 - 48) / 5 =
  // 190.4, cut to 190. At 790 only four fit. At 100 the single card keeps its minimum of 150.
  for (const auto& c : cases) {
    flow->setGeometry(QRect(0, 0, c.width, flow->heightForWidth(c.width)));
    EXPECT_EQ(cards[0]->width(), c.cardWidth) << c.width;
    EXPECT_EQ(cards[c.columns - 1]->y(), 0) << c.width;
    // Card 1 is the tall one: sharing its row stretches card 0 to 90, while alone in a row it
    // stays 70.
    EXPECT_EQ(cards[0]->height(), c.columns > 1 ? 90 : 70) << c.width;
    if (c.columns < 5) {
      EXPECT_EQ(cards[c.columns]->x(), 0) << c.width;
    }
  }
}

TEST(FlowLayout, WordWrappedTextTakesTheHeightOfItsWidth) {
  QWidget row;
  auto* flow = new FlowLayout(&row, 8, 8);
  auto* text = new QLabel(QStringLiteral("A sentence long enough to need a few lines when narrow"));
  text->setWordWrap(true);
  flow->addWidget(text);
  EXPECT_GT(flow->heightForWidth(80), flow->heightForWidth(2000));
  // With one item and no margins, the layout's height must be exactly the label's.
  EXPECT_EQ(flow->heightForWidth(80), text->heightForWidth(80));
}

}  // namespace
}  // namespace keystrel::shell::ui
