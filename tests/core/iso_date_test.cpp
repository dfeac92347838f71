/*
 * Pins reading and writing of ISO dates to exact epoch milliseconds, so a slip in the time zone
 * shows up as a wrong number.
 */
#include "core/iso_date.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace keystrel::core {
namespace {

TEST(IsoDate, ReadsTheFormsRecordsUse) {
  // The forms with an offset name the same instant as the first: 10:51 at +02:00 and 03:51 at
  // -0500 are both 08:51 UTC. A date alone means midnight UTC.
  const std::pair<const char*, qint64> cases[] = {
      {"2026-12-14T08:51:03.120Z", 1797238263120},
      {"2026-12-14T08:51:03Z", 1797238263000},
      {"2026-12-14T08:51Z", 1797238260000},
      {"2026-12-14T10:51:03.120+02:00", 1797238263120},
      {"2026-12-14T03:51:03.1204-0500", 1797238263120},
      {"2026-12-14", 1797206400000},
  };
  for (const auto& [text, ms] : cases) {
    const std::optional<QDateTime> parsed = parseIsoDateTime(QString::fromUtf8(text));
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(parsed->toMSecsSinceEpoch(), ms) << text;
  }
}

TEST(IsoDate, RefusesWhatIsNotADate) {
  for (const char* text :
       {"", "yesterday", "2026-13-01", "2026-02-29T00:00:00Z", "2026-12-14T24:01Z",
        "2026-12-14T08:60Z", "2026-12-14T08:51:03.120+25:00", "14/12/2026", " 2026-12-14",
        "2026-12-14T08:51:03.120Zjunk"}) {
    EXPECT_FALSE(parseIsoDateTime(QString::fromUtf8(text))) << text;
  }
}

TEST(IsoDate, WritesUtcWithMilliseconds) {
  // The zone is two hours ahead, so the local 10:51 has to come out as 08:51 with a Z.
  const QDateTime moment = QDateTime::fromMSecsSinceEpoch(1797238263120, QTimeZone(7200));
  EXPECT_EQ(formatIsoDateTime(moment), QStringLiteral("2026-12-14T08:51:03.120Z"));
  EXPECT_EQ(parseIsoDateTime(formatIsoDateTime(moment))->toMSecsSinceEpoch(), 1797238263120);
}

}  // namespace
}  // namespace keystrel::core
