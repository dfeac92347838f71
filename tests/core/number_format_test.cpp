/*
 * Checks how numbers are turned into text for display.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

namespace keystrel::core {
namespace {

TEST(NumberFormat, GroupsThousandsAndTrimsDecimals) {
  struct Case {
    double value;
    const char* expected;
  };
  // Decimals round to three places, so .6789 becomes .679, and -0.0001 rounds to zero and loses
  // its sign.
  const Case cases[] = {
      {0, "0"},          {999, "999"},
      {1234, "1,234"},   {1234567, "1,234,567"},
      {97.5, "97.5"},    {12345.6789, "12,345.679"},
      {-1500, "-1,500"}, {100.0, "100"},
      {-0.0001, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatGroupedNumber(c.value), QString::fromLatin1(c.expected)) << c.value;
  }
}

}  // namespace
}  // namespace keystrel::core
