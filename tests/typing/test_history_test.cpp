/*
 * Checks how stored test results are read from JSON, put in order, summed up, extended and turned
 * into chart points. The tests build entries with TestResult's own toJson, then spoil or shuffle
 * them and pass the array through TestHistory::normalise, the one way in used here. What comes out
 * is compared by id, by figure or as JSON again. Two orders matter throughout: results() is sorted
 * newest first, while toJson follows the stored list.
 */
#include "typing/test_history.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "typing/chart_points.h"

namespace keystrel::typing {
namespace {

using records::Json;

// The defaults give an entry that normalise accepts, so a test changes just the part it is about.
Json entry(const QString& id, const QString& date, int wpm = 40, double accuracy = 95.5) {
  return TestResult{id, date, 60, 60, wpm, accuracy, 250, 240, 12}.toJson();
}

// The day is padded to two digits, so 5 gives 2026-11-05. Keep it within 1 to 30, or the date no
// longer exists and the entry is dropped as unreadable.
QString dayDate(int day) {
  return QStringLiteral("2026-11-%1T10:00:00.000Z").arg(day, 2, 10, QLatin1Char('0'));
}

QStringList idsOf(const QList<TestResult>& results) {
  QStringList ids;
  for (const TestResult& result : results)
    ids.append(result.id);
  return ids;
}

TEST(TestHistory, ReadsOnlyValidEntries) {
  struct Case {
    const char* name;
    std::function<void(Json&)> spoil;
  };
  const Case cases[] = {
      {"id not text", [](Json& e) { e["id"] = 7; }},
      {"unreadable date", [](Json& e) { e["date"] = "yesterday"; }},
      {"date not text", [](Json& e) { e["date"] = 1765702263; }},
      {"length too short", [](Json& e) { e["duration"] = 14; }},
      {"length not whole", [](Json& e) { e["duration"] = 60.5; }},
      {"speed not a number", [](Json& e) { e["wpm"] = "40"; }},
      {"accuracy missing", [](Json& e) { e.erase("accuracy"); }},
      {"errors null", [](Json& e) { e["incorrectCharacters"] = nullptr; }},
      {"not an object",
       [](Json& e) {
         // Assigning to the reference replaces the entry as a whole, which is why the cases take
         // Json& and not a field name.
         e = Json::array({1, 2});
       }},
  };
  for (const Case& c : cases) {
    Json bad = entry("bad", dayDate(2));
    c.spoil(bad);
    // The bad entry sits between two good ones, so the expected "b", "a" shows that it alone is
    // dropped and that reading goes on after it.
    const Json stored = Json::array({entry("a", dayDate(1)), bad, entry("b", dayDate(3))});
    const TestHistory history = TestHistory::normalise(stored);
    EXPECT_EQ(idsOf(history.results()), (QStringList{"b", "a"})) << c.name;
  }
  // These parse as JSON but are not arrays. The third is a string whose text merely looks like an
  // empty list.
  for (const char* notAList : {"null", "{}", "\"[]\"", "3"}) {
    EXPECT_TRUE(TestHistory::normalise(Json::parse(notAList)).isEmpty()) << notAList;
  }
}

TEST(TestHistory, NewestFirstWithEqualDatesInStoredOrder) {
  // "new" carries an offset and means 08:00 UTC on the 7th, still the latest. The two ties are
  // stored apart from each other and must keep their order, so the sort has to be stable.
  const Json stored = Json::array({entry("old", dayDate(1)), entry("tie1", dayDate(5)),
                                   entry("new", "2026-11-07T09:00:00.000+01:00"),
                                   entry("tie2", dayDate(5)), entry("mid", dayDate(3))});
  EXPECT_EQ(idsOf(TestHistory::normalise(stored).results()),
            (QStringList{"new", "tie1", "tie2", "mid", "old"}));
}

TEST(TestHistory, StatsOverTheValidEntries) {
  EXPECT_EQ(TestHistory::normalise(Json::array()).stats(), HistoryStats{});
  Json longer = TestResult{"c", dayDate(3), 120, 119.5, 51, 90, 600, 560, 40}.toJson();
  Json broken = entry("x", "not a date", 500, 100);
  // The broken entry has the highest speed and accuracy of the three, so counting it would show at
  // once in the bests. The other two give (97.25 + 90) / 2 = 93.625, 250 + 600 = 850 characters
  // and 60 + 119.5 = 179.5 seconds.
  const TestHistory history =
      TestHistory::normalise(Json::array({entry("a", dayDate(1), 50, 97.25), broken, longer}));
  const HistoryStats stats = history.stats();
  EXPECT_EQ(stats.tests, 2);
  EXPECT_EQ(stats.bestWpm, 51);
  EXPECT_EQ(stats.averageWpm, 51);  // 50.5 rounds up
  EXPECT_DOUBLE_EQ(stats.bestAccuracy, 97.25);
  EXPECT_DOUBLE_EQ(stats.averageAccuracy, 93.625);
  EXPECT_EQ(stats.longestDuration, 120);
  EXPECT_EQ(stats.totalCharacters, 850);
  EXPECT_DOUBLE_EQ(stats.totalSeconds, 179.5);
}

TEST(TestHistory, AddingPutsTheResultFirstDropsInvalidEntriesAndKeeps200) {
  Json stored = Json::array({entry("bad", "soon")});
  // The dates run through 28 days again and again, so list order and date order differ. That r0,
  // dated day 1, comes second in the output shows that toJson does not sort, and the cut falls on
  // r199, the last in the list.
  for (int i = 0; i < TestHistory::kMaxResults; ++i)
    stored.push_back(entry(QStringLiteral("r%1").arg(i), dayDate(1 + i % 28)));
  const TestResult fresh{"fresh", "2026-12-14T08:51:03.120Z", 15, 15, 0, 0, 3, 0, 3};
  const Json written = TestHistory::normalise(stored).withResult(fresh).toJson();
  ASSERT_EQ(written.size(), 200u);
  EXPECT_EQ(written.front(), fresh.toJson());
  EXPECT_EQ(written[1]["id"], "r0");
  EXPECT_EQ(written.back()["id"], "r198");  // the oldest stored entry went
}

TEST(TestHistory, KeepsStoredEntriesWholeButBacksUpNineFields) {
  Json withExtra = entry("a", dayDate(1));
  withExtra["note"] = "kept";
  // A fractional speed and an unknown field both come back from toJson, so an entry is written as
  // it was stored and not rebuilt from its TestResult. The backup keeps the 40.5 too and leaves
  // out just the note.
  withExtra["wpm"] = 40.5;
  const TestHistory history = TestHistory::normalise(Json::array({withExtra}));
  EXPECT_EQ(history.withResult(TestResult{"b", dayDate(2), 15}).toJson()[1], withExtra);
  Json expected = withExtra;
  expected.erase("note");
  EXPECT_EQ(history.backupEntries(), Json::array({expected}));
}

TEST(TestHistory, BestTestIsTheFastestAndTheNewestAmongEquals) {
  // "slow" is the newest of the three and "old" is as fast as "new", so neither date nor speed
  // alone picks the right one.
  const TestHistory history = TestHistory::normalise(Json::array(
      {entry("old", dayDate(1), 60), entry("slow", dayDate(9), 20), entry("new", dayDate(4), 60)}));
  ASSERT_NE(bestTest(history.results()), nullptr);
  EXPECT_EQ(bestTest(history.results())->id, "new");
  EXPECT_EQ(bestTest({}), nullptr);
}

TEST(ChartPoints, TheNewestThirtyOldestFirst) {
  Json stored = Json::array();
  // Speeds equal the index, so the newest thirty are 10 to 39. Labels count from 1 within those
  // thirty, not within the whole history, and 90.06 is rounded to 90.1.
  for (int i = 0; i < 40; ++i) {
    stored.push_back(entry(
        QString::number(i),
        QStringLiteral("2026-11-01T10:%1:00.000Z").arg(i, 2, 10, QLatin1Char('0')), i, 90.06));
  }
  const QList<ChartPoint> points = chartPoints(TestHistory::normalise(stored).results());
  ASSERT_EQ(points.size(), 30);
  EXPECT_EQ(points.front(), (ChartPoint{"1", 10, 90.1, "2026-11-01T10:10:00.000Z"}));
  EXPECT_EQ(points.back().label, "30");
  EXPECT_EQ(points.back().wpm, 39);
}

TEST(ChartPoints, AxisRanges) {
  struct Case {
    ValueRange range;
    ValueRange expected;
  };
  // The speed axis leaves 15% of headroom and goes up to a full ten: 87 × 1.15 = 100.05 gives 110,
  // while 200 gives exactly 230. It never ends below 20 here, even for 0. The accuracy axis ends
  // at 100 and starts a little under the lowest value, but not under 0.
  const Case cases[] = {
      {speedAxisRange(0), {0, 20}},         {speedAxisRange(9), {0, 20}},
      {speedAxisRange(87), {0, 110}},       {speedAxisRange(200), {0, 230}},
      {accuracyAxisRange(92.3), {88, 100}}, {accuracyAxisRange(3), {0, 100}},
      {accuracyAxisRange(100), {96, 100}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.range, c.expected) << c.expected.min << " " << c.expected.max;
  }
}

}  // namespace
}  // namespace keystrel::typing
