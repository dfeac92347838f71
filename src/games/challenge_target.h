#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "games/challenge_settings.h"
#include "games/difficulty_ladder.h"

namespace keystrel::core {
class RandomSource;
}
namespace keystrel::keyboard {
struct KeyboardLayout;
}

namespace keystrel::games {

enum class TargetKind { Letter, Word };

struct ChallengeTarget {
  TargetKind kind = TargetKind::Letter;
  QString text;

  bool operator==(const ChallengeTarget&) const = default;
};

// What a Challenge's next target is chosen from.
struct ChallengeContext {
  std::optional<QString> previous;           // the text of the target before
  QStringList weakKeys;                      // characters of the layout, weakest first
  Difficulty difficulty = Difficulty::Easy;  // as stepped so far
  const keyboard::KeyboardLayout& layout;
};

// One draw: the element at ⌊r × n⌋, or the one after it (wrapping) when that equals the
// previous target and there is another to take. None for an empty list.
std::optional<QString> pickAvoidingPrevious(const QStringList& list,
                                            const std::optional<QString>& previous,
                                            core::RandomSource& random);

// Whether this target comes from the weak keys; draws only for a mixed focus, and for the
// normal focus at expert.
bool usesWeakKeys(const ChallengeSettings& settings, const ChallengeContext& context,
                  core::RandomSource& random);

// The next target. The draws come in this order: the kind (mixed type only), the weak-key
// decision (when one is needed), the pick. None only when the layout types none of the
// difficulty's keys.
std::optional<ChallengeTarget> challengeTarget(const ChallengeSettings& settings,
                                               const ChallengeContext& context,
                                               core::RandomSource& random);

}  // namespace keystrel::games
