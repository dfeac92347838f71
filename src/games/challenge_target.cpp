/*
 * Chooses the next target of a Challenge from the session's settings and the round's current
 * state. challengeTarget settles the kind first, gathers a list of candidate characters or words,
 * and leaves the final choice to pickAvoidingPrevious. Both branches ask usesWeakKeys whether to
 * narrow that list to the weak keys. Nothing is kept between calls, so the order and number of
 * draws from the caller's random source decide the outcome.
 */
#include "games/challenge_target.h"

#include <algorithm>
#include <iterator>

#include "core/random_source.h"
#include "keyboard/layout_keys.h"

namespace keystrel::games {
namespace {

constexpr double kMixedFocusShare = 0.5;
constexpr double kExpertWeakShare = 0.3;
constexpr qsizetype kFewestWeakKeyCandidates = 3;

QStringList wordCandidates(const ChallengeSettings& settings, const ChallengeContext& context,
                           core::RandomSource& random) {
  // A length chosen in the settings wins over the level's own. The level is the stepped one in the
  // context, not settings.difficulty.
  const WordLengthRange range = wordLengthRange(settings.wordLength)
                                    .value_or(difficultyLevel(context.difficulty).wordLengths);
  QStringList plain = wordsInLengthRange(range);
  // Fills the list when no word fits the range; these words may lie outside it.
  if (plain.isEmpty()) plain = threeLetterWords();
  if (!usesWeakKeys(settings, context, random)) return plain;
  QStringList weak;
  const QStringList withWeakKeys = wordsWithWeakKeys(context.weakKeys);
  std::copy_if(withWeakKeys.begin(), withWeakKeys.end(), std::back_inserter(weak),
               [&range](const QString& word) {
                 return word.size() >= range.min && word.size() <= range.max;
               });
  // With only one or two matching words the same targets would keep coming back, so the full list
  // is used until there are three.
  return weak.size() >= kFewestWeakKeyCandidates ? weak : plain;
}

}  // namespace

std::optional<QString> pickAvoidingPrevious(const QStringList& list,
                                            const std::optional<QString>& previous,
                                            core::RandomSource& random) {
  if (list.isEmpty()) return std::nullopt;
  const qsizetype size = list.size();
  // Four entries and a draw of 0.6 give 2.4, cut to index 2. The remainder keeps the index inside
  // the list even if the product reaches the size.
  qsizetype index = static_cast<qsizetype>(random.nextDouble() * static_cast<double>(size)) % size;
  if (size > 1 && previous && list.at(index) == *previous) index = (index + 1) % size;
  return list.at(index);
}

bool usesWeakKeys(const ChallengeSettings& settings, const ChallengeContext& context,
                  core::RandomSource& random) {
  // Leaving before the switch means that no draw is spent when there are no weak keys.
  if (context.weakKeys.isEmpty()) return false;
  switch (settings.focus) {
    case ChallengeFocus::Weak:
      return true;
    case ChallengeFocus::Mixed:
      return random.nextDouble() < kMixedFocusShare;
    case ChallengeFocus::Normal:
      return context.difficulty == Difficulty::Expert && random.nextDouble() < kExpertWeakShare;
  }
  return false;
}

std::optional<ChallengeTarget> challengeTarget(const ChallengeSettings& settings,
                                               const ChallengeContext& context,
                                               core::RandomSource& random) {
  const DifficultyLevel& level = difficultyLevel(context.difficulty);
  TargetKind kind = settings.type == ChallengeType::Words ? TargetKind::Word : TargetKind::Letter;
  // At Easy the share is 0.65, so a draw of 0.64 gives a letter and 0.65 a word.
  if (settings.type == ChallengeType::Mixed)
    kind = random.nextDouble() < level.letterShare ? TargetKind::Letter : TargetKind::Word;

  QStringList candidates;
  if (kind == TargetKind::Word) {
    candidates = wordCandidates(settings, context, random);
  } else {
    candidates = usesWeakKeys(settings, context, random)
                     ? context.weakKeys
                     : keyboard::baseCharacters(level.keys, context.layout);
  }
  const std::optional<QString> text = pickAvoidingPrevious(candidates, context.previous, random);
  if (!text) return std::nullopt;
  return ChallengeTarget{kind, *text};
}

}  // namespace keystrel::games
