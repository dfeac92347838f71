/*
 * Turns levels, saves and results into the choices and wording the screens show. The functions
 * keep no state and change nothing: callers pass in the save, the stars or the pool of targets and
 * get back text or a decision. Star counts pick among fixed messages, with separate sets for level
 * rounds and Challenge sessions.
 */
#include "games/catch_screen_texts.h"

#include <algorithm>

#include "games/catch_save.h"
#include "typing/formatters.h"

namespace keystrel::games {
namespace {

constexpr int kMostKeysShown = 12;
constexpr int kExampleWords = 5;

}  // namespace

int openingCatchLevel(const CatchSave& save) {
  // The limit is applied while the value is still a double, because the save does not cap it and
  // casting a double too large for an int is undefined. An unlocked level of 1e12 becomes 14; an
  // id the table lacks falls back to level 1.
  const int id = static_cast<int>(std::min(save.unlockedLevel, 14.0));
  return catchLevelById(id) ? id : 1;
}

bool isNextCatchLevelOpen(int levelId, const CatchSave& save, int starsJustEarned) {
  const CatchLevel* next = nextCatchLevel(levelId);
  if (!next) return false;
  // One star is enough even if the given save does not show the next level as open.
  return save.isLevelUnlocked(next->id) || starsJustEarned >= 1;
}

bool showsNewSkill(const CatchLevel& level, const CatchSave& save) {
  if (level.kind != CatchLevelKind::Words) return false;
  // Asks whether a result exists, not how many stars it has, so a word level stored with 0 stars
  // also ends the greeting.
  return std::none_of(catchLevels().begin(), catchLevels().end(), [&](const CatchLevel& other) {
    return other.kind == CatchLevelKind::Words && save.starsFor(other.id).has_value();
  });
}

QString catchModeName(CatchMode mode) {
  return mode == CatchMode::Challenge ? QStringLiteral("With lives") : QStringLiteral("Relaxed");
}

QString catchModeHint(CatchMode mode) {
  return mode == CatchMode::Challenge
             ? QStringLiteral("With lives: three lives, and the targets speed up.")
             : QStringLiteral("Relaxed: no lives, and the targets fall gently.");
}

QString catchLevelNote(const CatchLevel& level, bool fallback) {
  // The fallback texts are for a level whose pool had no weak keys to draw on; otherwise the
  // level's own summary stands.
  if (!fallback) return level.summary;
  return level.kind == CatchLevelKind::Words
             ? QStringLiteral(
                   "No weak keys on record yet, so here are short words. Play a few "
                   "rounds and this level will learn what you miss.")
             : QStringLiteral(
                   "No weak keys on record yet, so here is the home row. Play a few "
                   "rounds and this level will learn what you miss.");
}

CatchLevelSample catchLevelSample(const CatchLevel& level, const QStringList& pool) {
  // `mid` copes with a pool of fewer than five words. `more` stays 0 here, so words left out are
  // not announced.
  if (level.kind == CatchLevelKind::Words)
    return {QStringLiteral("Example words"), pool.mid(0, kExampleWords), 0};
  if (pool.size() <= kMostKeysShown) return {QStringLiteral("Keys in this level"), pool, 0};
  // One place is given up for the "more" text: 12 keys are all shown, while 13 show 11 and leave
  // 2. The count left out is therefore never 1.
  const int shown = kMostKeysShown - 1;
  return {QStringLiteral("Keys in this level"), pool.mid(0, shown),
          static_cast<int>(pool.size()) - shown};
}

QString moreKeysText(int more) {
  return QStringLiteral("and %1 more").arg(more);
}

QString catchLevelButtonName(const CatchLevel& level, bool locked, int stars) {
  QString name = QStringLiteral("Level %1, %2").arg(level.id).arg(level.name);
  if (locked) name += QStringLiteral(", locked");
  if (stars >= 1) name += QStringLiteral(", %1 stars").arg(stars);
  return name;
}

ResultWords catchLevelResultWords(int stars, CatchLevelKind kind) {
  const bool words = kind == CatchLevelKind::Words;
  // Stars outside the range take the nearest message, so after the clamp `default` stands for 0
  // alone.
  switch (std::clamp(stars, 0, 3)) {
    case 3:
      return {
          words ? QStringLiteral("Word master!") : QStringLiteral("Brilliant catching!"),
          words ? QStringLiteral("Every finger in the right place, one letter after another.")
                : QStringLiteral("The right finger, nearly every time. That is the whole trick.")};
    case 2:
      return {
          QStringLiteral("Great job!"),
          words ? QStringLiteral("Most of the words caught. Read the whole word before you start.")
                : QStringLiteral("Most of them caught. Slow down a touch on the ones that "
                                 "got away.")};
    case 1:
      return {QStringLiteral("Nice practice!"),
              QStringLiteral("You got through it. Let the hand guide show you the finger before "
                             "you press.")};
    default:
      return {QStringLiteral("Almost!"),
              QStringLiteral("Try the next one. Take your time and use the finger the guide "
                             "points to.")};
  }
}

// The stars choose the advice and `endless` chooses the title. An endless session also gets its
// playing time put before the advice, since it has no set length.
ResultWords catchChallengeResultWords(int stars, bool endless, qint64 elapsedMs) {
  QString text;
  switch (std::clamp(stars, 0, 3)) {
    case 3:
      text = QStringLiteral("The right finger, nearly every time. That is real typing.");
      break;
    case 2:
      text = QStringLiteral("Most of them caught. Slow down a touch on the ones that got away.");
      break;
    case 1:
      text = QStringLiteral(
          "You kept going. Let the hand guide show you the finger before you press.");
      break;
    default:
      text = QStringLiteral("Try an easier setting next time and build up from there.");
  }
  if (!endless) return {QStringLiteral("Challenge complete!"), text};
  return {QStringLiteral("Great session!"),
          QStringLiteral("You typed for %1. ")
                  .arg(typing::formatClock(static_cast<double>(elapsedMs) / 1000.0)) +
              text};
}

QString catchPersonalBestLabel(PersonalBest best) {
  switch (best) {
    case PersonalBest::Score:
      return QStringLiteral("New best score");
    case PersonalBest::Accuracy:
      return QStringLiteral("New best accuracy");
    case PersonalBest::Streak:
      return QStringLiteral("New best streak");
    case PersonalBest::Targets:
      return QStringLiteral("Most targets yet");
    case PersonalBest::Wpm:
      return QStringLiteral("New best speed");
  }
  // Reached only by a value outside the enum; with no `default` above, a compiler can warn when a
  // new kind lacks its label.
  return {};
}

std::optional<QString> difficultyMovedText(Difficulty start, Difficulty end) {
  // Only the two ends are compared, so a difficulty that rose and came back gives no text.
  if (start == end) return std::nullopt;
  // Both names go in with one `arg` call, so a "%2" inside the first name would not be filled in.
  return QStringLiteral("Difficulty moved from %1 to %2 as you played.")
      .arg(difficultyLevel(start).name, difficultyLevel(end).name);
}

int currentTargetNumber(int finished, int roundLength) {
  // After the last target the count would run one past the end: 20 finished of 20 stays at 20, not
  // 21.
  return std::min(finished + 1, roundLength);
}

QString livesLabel(int lives) {
  // The total is fixed in the wording and does not follow the argument.
  return QStringLiteral("%1 of 3 lives left").arg(lives);
}

}  // namespace keystrel::games
