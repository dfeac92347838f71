#pragma once

#include <QString>
#include <QStringList>

namespace keystrel::bench {

// A test history of 200 results, the most the program keeps: the largest record there is.
inline QString fullHistoryText() {
  QStringList results;
  for (int i = 0; i < 200; ++i) {
    results.append(
        QStringLiteral(
            "{\"id\":\"%1-4c9a-bfff-ffff00000000\",\"date\":\"2026-12-14T08:51:03.120Z\","
            "\"duration\":60,\"elapsedSeconds\":60,\"wpm\":%2,\"accuracy\":97.5,"
            "\"characters\":312,\"correctCharacters\":290,\"incorrectCharacters\":13}")
            .arg(i, 8, 16, QLatin1Char('0'))
            .arg(40 + i % 30));
  }
  return QLatin1Char('[') + results.join(QLatin1Char(',')) + QLatin1Char(']');
}

}  // namespace keystrel::bench
