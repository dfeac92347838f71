/*
 * Counts dated results and game rounds by calendar day in a given time zone, then lays out a fixed
 * run of days for a chart. The three lists are counted into one map keyed by date, so they share a
 * day's record; the run is then read out of the map, oldest day first. Day keys are written and
 * read with one format, so a key made here can be turned into a label.
 */
#include "progress/activity_days.h"

#include <QDate>
#include <QLocale>
#include <QMap>

#include "core/iso_date.h"

namespace keystrel::progress {
namespace {

const QString kDayKeyFormat = QStringLiteral("yyyy-MM-dd");

std::optional<QDate> localDay(const QString& isoDate, const QTimeZone& zone) {
  const std::optional<QDateTime> moment = core::parseIsoDateTime(isoDate);
  if (!moment) return std::nullopt;
  return moment->toTimeZone(zone).date();
}

QString dayKeyOf(QDate day) {
  return day.toString(kDayKeyFormat);
}

// `counter` names the field to raise, so the same loop serves tests and both games.
template <typename Item>
void countDays(const QList<Item>& items, const QTimeZone& zone, QMap<QDate, ActivityDay>& days,
               int ActivityDay::*counter) {
  for (const Item& item : items) {
    const std::optional<QDate> date = localDay(item.date, zone);
    if (!date) continue;
    // The first item of a day makes its entry with all counts at zero; items without a readable
    // date never get this far.
    ++(days[*date].*counter);
  }
}

}  // namespace

std::optional<QString> localDayKey(const QString& isoDate, const QTimeZone& zone) {
  const std::optional<QDate> day = localDay(isoDate, zone);
  if (!day) return std::nullopt;
  return dayKeyOf(*day);
}

QList<ActivityDay> activityDays(const QList<typing::TestResult>& tests,
                                const QList<GameRound>& catchLetterRounds,
                                const QList<GameRound>& rocketTypingRounds, const QTimeZone& zone) {
  QMap<QDate, ActivityDay> counted;
  countDays(tests, zone, counted, &ActivityDay::tests);
  countDays(catchLetterRounds, zone, counted, &ActivityDay::catchLetter);
  countDays(rocketTypingRounds, zone, counted, &ActivityDay::rocketTyping);
  if (counted.isEmpty()) return {};

  // The map is sorted by date, so its last key is the latest day. It must not be empty here, which
  // the check above ensures.
  const QDate latest = counted.lastKey();
  // Stepped on the calendar date, never by hours, so a change of clocks cannot skip or
  // repeat a day.
  QList<ActivityDay> days;
  days.reserve(kActivityDayCount);
  // With 14 March as the latest day, `back` runs from 13 to 0 and gives 1 to 14 March.
  for (int back = kActivityDayCount - 1; back >= 0; --back) {
    const QDate date = latest.addDays(-back);
    // A day missing from the map comes back as zero counts and is not inserted. The map's entries
    // carry no day key, so it is set here.
    ActivityDay day = counted.value(date);
    day.day = dayKeyOf(date);
    days.append(day);
  }
  return days;
}

bool hasActivity(const ActivityDay& day) {
  return day.tests > 0 || day.catchLetter > 0 || day.rocketTyping > 0;
}

QString activityDayLabel(const QString& dayKey) {
  const QDate date = QDate::fromString(dayKey, kDayKeyFormat);
  if (!date.isValid()) return dayKey;
  // The C locale's abbreviations are the English ones the program shows everywhere.
  return QStringLiteral("%1 %2")
      .arg(date.day())
      .arg(QLocale::c().monthName(date.month(), QLocale::ShortFormat));
}

}  // namespace keystrel::progress
