#include "keyboard/layout_builder.h"

#include <gtest/gtest.h>

namespace keystrel::keyboard {
namespace {

// A broken copy of a real table: each of these is a programming error that must name the
// layout and what is wrong.
class LayoutBuilderTest : public ::testing::Test {
 protected:
  LayoutTable us = layoutTables().at(0);
  LayoutTable uk = layoutTables().at(1);
};

TEST_F(LayoutBuilderTest, BuildsARealTable) {
  const LayoutBuild built = buildLayout(uk);
  ASSERT_TRUE(built.layout);
  EXPECT_EQ(built.error, "");
  EXPECT_EQ(built.layout->rows.size(), 5);
}

TEST_F(LayoutBuilderTest, RejectsALegendOfTheWrongLength) {
  us.legends[2].unshifted.chop(1);
  EXPECT_EQ(buildLayout(us).error, "us: a row of 11 places was given 10 and 11 characters");
}

TEST_F(LayoutBuilderTest, CountsCodePointsNotUtf16Units) {
  us.legends[3].shifted = QStringLiteral("\U0001F600XCVBNM<>?");
  EXPECT_TRUE(buildLayout(us).layout);
}

TEST_F(LayoutBuilderTest, RejectsAKeyWithoutLegend) {
  uk.otherKeys.removeLast();
  EXPECT_EQ(buildLayout(uk).error, "uk has no legend for IntlBackslash");
}

TEST_F(LayoutBuilderTest, RejectsARowThatIsNotSixtyUnits) {
  QList<RowComposition> rows = rowComposition(KeyboardForm::Ansi);
  rows[0].keys.last().units = 7;
  const LayoutBuild built = buildLayout(us, rows);
  EXPECT_FALSE(built.layout);
  EXPECT_EQ(built.error, "us: the number row is 59 units, not 60");
}

}  // namespace
}  // namespace keystrel::keyboard
