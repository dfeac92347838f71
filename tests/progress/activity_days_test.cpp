/*
 * Checks how the dates of typing tests and of two kinds of game round are gathered into a run of
 * calendar days in a given time zone. Small builders turn date strings into records, activityDays
 * counts them by day, and dayKeys strips the result down to its keys so that it can be compared
 * with a run built independently by consecutiveDays. Two parameterised suites then cover days
 * around a change of clocks and the step from one timestamp to a day key.
 */
#include "progress/activity_days.h"

#include <gtest/gtest.h>

#include "progress/typing_tab_texts.h"

namespace keystrel::progress {
namespace {

// Fixed here rather than taken from the machine: the days are the learner's local ones.
const QTimeZone kLondon("Europe/London");
const QTimeZone kNewYork("America/New_York");

// Only the date is set; the other fields keep their defaults, as the tests here count results by
// day and look at nothing else in them.
QList<typing::TestResult> testsOn(const QStringList& dates) {
  QList<typing::TestResult> tests;
  for (const QString& date : dates) {
    typing::TestResult result;
    result.date = date;
    tests.append(result);
  }
  return tests;
}

QList<GameRound> roundsOn(const QStringList& dates) {
  QList<GameRound> rounds;
  for (const QString& date : dates)
    rounds.append({date, 0, 0, 0});
  return rounds;
}

QStringList dayKeys(const QList<ActivityDay>& days) {
  QStringList keys;
  for (const ActivityDay& day : days)
    keys.append(day.day);
  return keys;
}

// Every day from the first to the last, as keys.
QStringList consecutiveDays(const QString& first, const QString& last) {
  QStringList keys;
  // Stepping a QDate moves by calendar day and involves no time zone, so a change of clocks cannot
  // skip or repeat a key. Both ends are included, and a first day after the last gives an empty
  // list.
  for (QDate day = QDate::fromString(first, Qt::ISODate);
       day <= QDate::fromString(last, Qt::ISODate); day = day.addDays(1)) {
    keys.append(day.toString(Qt::ISODate));
  }
  return keys;
}

TEST(ActivityDaysTest, FourteenDaysEndingWithTheLastActiveOne) {
  const QList<ActivityDay> days =
      activityDays(testsOn({"2026-03-20T10:00:00.000Z", "2026-03-01T10:00:00.000Z"}),
                   roundsOn({"2026-03-12T09:00:00.000Z", "2026-03-12T18:00:00.000Z"}),
                   roundsOn({"2026-03-20T11:00:00.000Z"}), kLondon);
  // The run ends on the latest active day, 20 March, and reaches back 13 more days to 7 March. The
  // test dated 1 March falls before that and is counted nowhere.
  EXPECT_EQ(dayKeys(days), consecutiveDays("2026-03-07", "2026-03-20"));
  EXPECT_EQ(days.front(), (ActivityDay{"2026-03-07", 0, 0, 0}));
  // Index 5 is 7 March plus five days, 12 March, where both rounds of the first game share one
  // entry.
  EXPECT_EQ(days[5], (ActivityDay{"2026-03-12", 0, 2, 0}));
  EXPECT_EQ(days.back(), (ActivityDay{"2026-03-20", 1, 0, 1}));
  // The summary names just the two active days of the fourteen, and uses the singular for "1
  // test".
  EXPECT_EQ(activitySummary(days),
            QStringLiteral("2026-03-12: 0 tests, 2 Catch the Letter, 0 Rocket Typing. "
                           "2026-03-20: 1 test, 0 Catch the Letter, 1 Rocket Typing"));
  EXPECT_EQ(activityDayLabel(days.back().day), QStringLiteral("20 Mar"));
}

TEST(ActivityDaysTest, EmptyWithNothingDatedAndSkipsDatesThatDoNotParse) {
  EXPECT_TRUE(activityDays({}, {}, {}, kLondon).isEmpty());
  EXPECT_TRUE(activityDays(testsOn({"yesterday"}), roundsOn({""}), {}, kLondon).isEmpty());
  // Month 13 does not parse, so that result is dropped while the valid one beside it still counts.
  const QList<ActivityDay> days = activityDays(
      testsOn({"2026-03-20T10:00:00.000Z", "2026-13-40T10:00:00.000Z"}), {}, {}, kLondon);
  EXPECT_EQ(days.back(), (ActivityDay{"2026-03-20", 1, 0, 0}));
}

struct ClockChangeCase {
  const char* name;
  QTimeZone zone;
  QString lastMoment;  // the only test, in UTC
  QString firstDay;
  QString lastDay;
};

void PrintTo(const ClockChangeCase& c, std::ostream* out) {
  *out << c.name;
}

class ActivityClockChangeTest : public ::testing::TestWithParam<ClockChangeCase> {};

// Fourteen days that span a change of clocks still hold each calendar day once.
TEST_P(ActivityClockChangeTest, StepsByCalendarDays) {
  const ClockChangeCase& c = GetParam();
  const QList<ActivityDay> days = activityDays(testsOn({c.lastMoment}), {}, {}, c.zone);
  EXPECT_EQ(dayKeys(days), consecutiveDays(c.firstDay, c.lastDay));
  EXPECT_EQ(days.back().tests, 1);
}

// In every case the span is 14 days with a clock change inside it. For example, 02:00 UTC on 10
// November is 21:00 on the 9th in New York, so the run goes from 27 October to 9 November, across
// the change on 2 November.
INSTANTIATE_TEST_SUITE_P(
    Zones, ActivityClockChangeTest,
    ::testing::Values(
        // 00:30 summer time on 30 March is still 29 March in UTC.
        ClockChangeCase{"LondonIntoSummerTime", kLondon, "2025-03-30T23:30:00.000Z", "2025-03-18",
                        "2025-03-31"},
        ClockChangeCase{"LondonOutOfSummerTime", kLondon, "2025-10-27T00:30:00.000Z", "2025-10-14",
                        "2025-10-27"},
        ClockChangeCase{"NewYorkIntoSummerTime", kNewYork, "2025-03-20T12:00:00.000Z", "2025-03-07",
                        "2025-03-20"},
        // 02:00 in UTC is still the evening before in New York.
        ClockChangeCase{"NewYorkEveningBefore", kNewYork, "2025-11-10T02:00:00.000Z", "2025-10-27",
                        "2025-11-09"}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty key means that the date text gives no day at all.
struct DayKeyCase {
  const char* name;
  QString date;
  std::optional<QString> key;
};

void PrintTo(const DayKeyCase& c, std::ostream* out) {
  *out << c.name;
}

class LocalDayKeyTest : public ::testing::TestWithParam<DayKeyCase> {};

TEST_P(LocalDayKeyTest, IsTheCalendarDayInTheZone) {
  EXPECT_EQ(localDayKey(GetParam().date, kLondon), GetParam().key);
}

// London is an hour ahead of UTC in June, so 23:30 UTC becomes 00:30 on the 15th. The offset case
// goes the other way: 01:30 at +05:00 is 20:30 UTC the evening before, 21:30 in London, hence the
// 13th.
INSTANTIATE_TEST_SUITE_P(
    London, LocalDayKeyTest,
    ::testing::Values(DayKeyCase{"WinterMidnightIsUtc", "2026-01-14T23:30:00.000Z", "2026-01-14"},
                      DayKeyCase{"SummerLateEveningIsTomorrow", "2026-06-14T23:30:00.000Z",
                                 "2026-06-15"},
                      DayKeyCase{"WithOffset", "2026-06-14T01:30:00+05:00", "2026-06-13"},
                      DayKeyCase{"NotADate", "14 June", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keystrel::progress
