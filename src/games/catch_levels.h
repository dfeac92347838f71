#pragma once

#include <optional>

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>

#include "games/game_words.h"

namespace keystrel::keyboard {
struct KeyboardLayout;
}

namespace keystrel::games {

enum class CatchLevelKind { Letters, Words };
// Practice is shown as "Relaxed" (no lives, a gentle fall), Challenge as "With lives".
enum class CatchMode { Practice, Challenge };

QLatin1StringView catchLevelKindId(CatchLevelKind kind);
QLatin1StringView catchModeId(CatchMode mode);

// One of the fourteen levels of Catch the Letter.
struct CatchLevel {
  int id = 1;
  CatchLevelKind kind = CatchLevelKind::Letters;
  QString name;
  QString summary;
  QStringList keys;  // key positions; empty for word levels and the weak-key levels
  // The divisor of the fall time in hundredths (110 falls 1.1 times as fast), kept whole so
  // that fall times round exactly.
  int fallSpeedPercent = 100;
  int roundLength = 0;                         // targets in a round
  std::optional<WordLengthRange> wordLengths;  // word levels only
  bool personalised = false;                   // built from the weak keys

  bool operator==(const CatchLevel&) const = default;
};

const QList<CatchLevel>& catchLevels();
// Null for an id not in the table.
const CatchLevel* catchLevelById(int id);
// Null after the last level.
const CatchLevel* nextCatchLevel(int id);

// The targets of a level round, and whether a weak-key level had to stand in the home row
// or the short words for want of weak keys.
struct CatchPool {
  QStringList texts;
  bool fallback = false;

  bool operator==(const CatchPool&) const = default;
};

// Built from the weak keys (characters of the layout, weakest first) when the round starts.
CatchPool catchLevelPool(const CatchLevel& level, const QStringList& weakKeys,
                         const keyboard::KeyboardLayout& layout);

}  // namespace keystrel::games
