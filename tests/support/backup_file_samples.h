/*
 * Builds backup files for tests, first as JSON and then as bytes. A test can take the sample
 * backup, change or add parts with more sample results, and turn the outcome into the content of a
 * file. Keeping the two steps apart lets it damage one field at a time.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>

#include "records/json.h"

namespace keystrel::testing {

// One valid test result, dated `minute` minutes into a day.
inline records::Json sampleResult(const QString& id, int minute) {
  // The hour wraps after a day: minute 61 gives 01:01, and minute 1500 gives 01:00 on the same
  // date.
  return {{"id", id.toStdString()},
          {"date", QStringLiteral("2026-03-07T%1:%2:00.000Z")
                       .arg(minute / 60 % 24, 2, 10, QLatin1Char('0'))
                       .arg(minute % 60, 2, 10, QLatin1Char('0'))
                       .toStdString()},
          {"duration", 60},
          {"elapsedSeconds", 60},
          {"wpm", 42},
          {"accuracy", 97.5},
          {"characters", 312},
          {"correctCharacters", 290},
          {"incorrectCharacters", 13}};
}

// A backup as the program writes one, holding one test and nothing else.
inline records::Json sampleBackup() {
  // The one result is dated 00:01, and the sections left null hold no record.
  return {{"format", "keystrel-desktop-progress"},
          {"formatVersion", 1},
          {"exportedAt", "2026-03-07T14:05:09.120Z"},
          {"appVersion", "0.1.0"},
          {"progress",
           {{"typingHistory", records::Json::array({sampleResult(QStringLiteral("a"), 1)})},
            {"learning", nullptr},
            {"catchTheLetter", nullptr},
            {"rocketTyping", nullptr},
            {"testSettings", nullptr}}}};
}

inline QByteArray bytesOf(const records::Json& file) {
  return records::indentedJsonText(file).toUtf8() + '\n';
}

}  // namespace keystrel::testing
