#pragma once

#include <optional>

#include <QString>

#include "games/difficulty_ladder.h"
#include "games/game_option.h"
#include "games/game_words.h"
#include "records/json.h"

namespace keystrel::games {

// What a Challenge's targets are.
enum class ChallengeType { Letters, Words, Mixed };
// Which keys feed the targets.
enum class ChallengeFocus { Normal, Weak, Mixed };
enum class WordLengthOption { Any, Short, Medium, Long };

inline constexpr int kDefaultChallengeSeconds = 120;
inline const QString kDefaultEndlessLabel = QStringLiteral("endless with three lives");

// The settings of one Challenge session, kept in each game's save.
struct ChallengeSettings {
  ChallengeType type = ChallengeType::Letters;
  Difficulty difficulty = Difficulty::Easy;
  ChallengeFocus focus = ChallengeFocus::Normal;
  WordLengthOption wordLength = WordLengthOption::Any;
  int durationSeconds = kDefaultChallengeSeconds;  // 0 for endless, with three lives

  bool operator==(const ChallengeSettings&) const = default;
};

// The choices in the order the settings panel offers them.
const GameOptions<ChallengeType>& challengeTypes();
const GameOptions<ChallengeFocus>& challengeFocuses();
const GameOptions<WordLengthOption>& wordLengthOptions();
const GameOptions<int>& durationOptions();

QLatin1StringView challengeTypeId(ChallengeType type);
// "Letters" for an unknown id.
QString challengeTypeName(QStringView id);
QString challengeTypeName(ChallengeType type);
// "Endless" for an unknown duration.
QString durationName(int seconds);
// The range of its own; none for "any", where the difficulty's word lengths apply.
std::optional<WordLengthRange> wordLengthRange(WordLengthOption option);

inline bool isEndless(const ChallengeSettings& settings) {
  return settings.durationSeconds == 0;
}
// The playing time a timed session ends at; none for an endless one.
inline std::optional<qint64> timeLimitMs(const ChallengeSettings& settings) {
  if (isEndless(settings)) return std::nullopt;
  return qint64{settings.durationSeconds} * 1000;
}

// Keeps each field only when it is exactly one of its allowed values (a duration must be
// the number itself), giving every other field its default; anything but an object counts
// as an empty one.
ChallengeSettings normaliseChallengeSettings(const records::Json& value);
// One stored field read strictly: none unless it is exactly an allowed value.
std::optional<ChallengeType> challengeTypeFrom(const records::Json& value);
std::optional<Difficulty> difficultyFrom(const records::Json& value);
std::optional<int> challengeDurationFrom(const records::Json& value);
records::Json challengeSettingsJson(const ChallengeSettings& settings);

// "Letters, Easy, all keys, 2 min": type, difficulty, focus, the word length for word
// types, then the duration or the endless label.
QString describeChallenge(const ChallengeSettings& settings,
                          const QString& endlessLabel = kDefaultEndlessLabel);

}  // namespace keystrel::games
