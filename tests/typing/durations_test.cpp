/*
 * Checks the conversions between a typed amount, a length in whole seconds and its labels.
 * parseDuration gives either the seconds or a message for the user, and the valid range of 15 to
 * 3600 seconds shows up in both the parser and isValidDuration.
 */
#include "typing/durations.h"

#include <gtest/gtest.h>

namespace keystrel::typing {
namespace {

struct ParseCase {
  const char* amount;
  LengthUnit unit;
  // Zero is free to mean refusal because valid lengths start at 15.
  int seconds;  // 0: refused
};

TEST(Durations, ParsingAnAmount) {
  // The range applies after rounding to whole seconds. 60.004 minutes is 3600.24 seconds and
  // rounds to 3600, but 60.01 is 3600.6, rounds to 3601 and is refused. In the same way 14.5
  // seconds passes as 15 and 14.4 does not.
  const ParseCase cases[] = {
      {"0.25", LengthUnit::Minutes, 15},
      {"0.2", LengthUnit::Minutes, 0},
      {"1.5", LengthUnit::Minutes, 90},
      {"60.004", LengthUnit::Minutes, 3600},
      {"60.01", LengthUnit::Minutes, 0},
      {" 5 ", LengthUnit::Minutes, 300},
      {"90", LengthUnit::Seconds, 90},
      {"14.5", LengthUnit::Seconds, 15},
      {"14.4", LengthUnit::Seconds, 0},
      {"3600", LengthUnit::Seconds, 3600},
      {"1e2", LengthUnit::Seconds, 0},
      {"+30", LengthUnit::Seconds, 0},
      {"-30", LengthUnit::Seconds, 0},
      {"1,5", LengthUnit::Minutes, 0},
      {"", LengthUnit::Minutes, 0},
      {".5", LengthUnit::Minutes, 0},
      {"5.", LengthUnit::Minutes, 0},
      {"inf", LengthUnit::Minutes, 0},
      {"99999999999999999999999", LengthUnit::Seconds, 0},
  };
  for (const ParseCase& c : cases) {
    const std::variant<int, QString> parsed = parseDuration(QString::fromUtf8(c.amount), c.unit);
    if (c.seconds == 0) {
      // ASSERT here and below, since std::get throws when the variant holds the other type.
      ASSERT_TRUE(std::holds_alternative<QString>(parsed)) << c.amount;
      EXPECT_EQ(std::get<QString>(parsed), "Choose a time between 15 seconds and 60 minutes.");
    } else {
      ASSERT_TRUE(std::holds_alternative<int>(parsed)) << c.amount;
      EXPECT_EQ(std::get<int>(parsed), c.seconds) << c.amount;
    }
  }
}

TEST(Durations, Labels) {
  // A part that is zero is left out, each unit has its own singular, and an hour stays as 60
  // minutes.
  const std::tuple<int, const char*, const char*> cases[] = {
      {15, "15s", "15 seconds"},
      {45, "45s", "45 seconds"},
      {60, "1m", "1 minute"},
      {61, "1m 1s", "1 minute 1 second"},
      {90, "1m 30s", "1 minute 30 seconds"},
      {150, "2m 30s", "2 minutes 30 seconds"},
      {3600, "60m", "60 minutes"},
  };
  for (const auto& [seconds, shortLabel, longLabel] : cases) {
    EXPECT_EQ(shortDurationLabel(seconds), shortLabel) << seconds;
    EXPECT_EQ(longDurationLabel(seconds), longLabel) << seconds;
  }
}

TEST(Durations, AmountsAndRules) {
  EXPECT_EQ(durationToAmount(300), (LengthAmount{"5", LengthUnit::Minutes}));
  // 90 seconds is not a whole number of minutes, so it comes back in seconds and not as 1.5
  // minutes.
  EXPECT_EQ(durationToAmount(90), (LengthAmount{"90", LengthUnit::Seconds}));
  EXPECT_EQ(durationToAmount(15), (LengthAmount{"15", LengthUnit::Seconds}));
  EXPECT_TRUE(isValidDuration(15));
  EXPECT_FALSE(isValidDuration(14));
  EXPECT_FALSE(isValidDuration(3601));
  EXPECT_FALSE(isValidDuration(90.5));
  // NaN compares false with both limits, so a check that only looks for values below 15 or above
  // 3600 would let it through.
  EXPECT_FALSE(isValidDuration(std::nan("")));
  EXPECT_TRUE(isStandardDuration(120));
  // Standard is narrower than valid: 300 seconds can be typed as 5 minutes but is not a standard
  // length.
  EXPECT_FALSE(isStandardDuration(300));
}

}  // namespace
}  // namespace keystrel::typing
