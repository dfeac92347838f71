/*
 * Tables of values beside the exact text that the clock, one-decimal and date formatters must
 * give.
 */
#include "typing/formatters.h"

#include <gtest/gtest.h>

namespace keystrel::typing {
namespace {

TEST(Formatters, Clock) {
  // Seconds are rounded before they are split, so 59.5 gives "1:00" and not "0:60". Minutes do not
  // turn into hours, and negative values show as zero.
  const std::pair<double, const char*> cases[] = {
      {65, "1:05"},   {3600, "60:00"}, {-3, "0:00"},  {59.5, "1:00"},
      {59.4, "0:59"}, {0, "0:00"},     {9.5, "0:10"}, {-0.4, "0:00"},
  };
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(formatClock(seconds), text) << seconds;
}

TEST(Formatters, OneDecimal) {
  // A half rounds up, as 12.25 shows, and a zero decimal is dropped: 99.96 gives "100".
  const std::pair<double, const char*> cases[] = {
      {100, "100"}, {97.46, "97.5"}, {99.96, "100"}, {0, "0"}, {50.04, "50"}, {12.25, "12.3"},
  };
  for (const auto& [value, text] : cases)
    EXPECT_EQ(core::formatOneDecimal(value), text) << value;
}

// The tests run with TZ=Europe/London, so summer dates move an hour.
TEST(Formatters, TestDateInLocalTime) {
  // An offset is taken into account: 10:00+02:00 is 08:00 in London in March. Impossible dates and
  // hours give "Unknown" instead of rolling over.
  const std::pair<const char*, const char*> cases[] = {
      {"2026-12-14T08:51:03.120Z", "14 Dec, 08:51"},
      {"2026-07-01T23:30:00.000Z", "2 Jul, 00:30"},
      {"2026-03-05T10:00:00+02:00", "5 Mar, 08:00"},
      {"2026-09-09", "9 Sep, 01:00"},  // a date alone is midnight UTC,
      {"not a date", "Unknown"},
      {"", "Unknown"},
      {"2026-02-30T10:00:00Z", "Unknown"},
      {"2026-12-14T25:00:00Z", "Unknown"},
  };
  for (const auto& [iso, text] : cases)
    EXPECT_EQ(formatTestDate(QString::fromUtf8(iso)), text) << iso;
}

}  // namespace
}  // namespace keystrel::typing
