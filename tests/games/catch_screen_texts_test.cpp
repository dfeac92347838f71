/*
 * Checks the rules and wording behind the game's screens: which level opens first, when the next
 * one is offered, what a level's sample shows and how results are phrased. The functions work on a
 * CatchSave, the level table and plain numbers, so no screen is built. Saves are put together by
 * hand in saveWith, and samples are cut from the pool that catchLevelPool builds for the US
 * layout.
 */
#include "games/catch_screen_texts.h"

#include <gtest/gtest.h>

#include "games/catch_save.h"
#include "keyboard/keyboard_layouts.h"

namespace keystrel::games {
namespace {

// Sets the fields directly, without normalise or recordRound, so unlocked and stars may be
// combined freely. Star entries are keyed by the level id as text.
CatchSave saveWith(double unlocked, QList<CatchLevelStars> stars = {}) {
  CatchSave save;
  save.unlockedLevel = unlocked;
  save.stars = std::move(stars);
  return save;
}

TEST(CatchScreenRules, TheScreenOpensOnTheHighestOpenLevelWithinTheTable) {
  EXPECT_EQ(openingCatchLevel(saveWith(1)), 1);
  EXPECT_EQ(openingCatchLevel(saveWith(6)), 6);
  EXPECT_EQ(openingCatchLevel(saveWith(99)), 14);
}

TEST(CatchScreenRules, TheNextLevelOpensOnceOpenedOrJustEarned) {
  struct Case {
    int level;
    double unlocked;
    int stars;
    bool open;
  };
  // The second case is a star just earned that the save doesn't hold yet, the third a level opened
  // earlier and replayed without stars. After level 14 there is nothing to open, whatever the save
  // says.
  for (const Case& c :
       {Case{3, 3, 0, false}, Case{3, 3, 1, true}, Case{3, 4, 0, true}, Case{14, 99, 3, false}}) {
    EXPECT_EQ(isNextCatchLevelOpen(c.level, saveWith(c.unlocked), c.stars), c.open)
        << c.level << " " << c.unlocked << " " << c.stars;
  }
}

// The stars on level 3 don't count because it is a letter level, and level 3 itself gets no
// greeting for the same reason.
TEST(CatchScreenRules, NewSkillGreetsWordLevelsUntilAWordRoundIsFinished) {
  const CatchLevel& short3 = *catchLevelById(9);
  EXPECT_TRUE(showsNewSkill(short3, saveWith(9, {{QStringLiteral("3"), 2}})));
  EXPECT_FALSE(showsNewSkill(*catchLevelById(3), saveWith(9)));
  // Even a 0-star word round counts.
  EXPECT_FALSE(showsNewSkill(short3, saveWith(9, {{QStringLiteral("12"), 0}})));
}

TEST(CatchScreenRules, ALevelsSampleShowsTwelveKeysAtMostAndFiveWords) {
  const keyboard::KeyboardLayout& us = keyboard::defaultLayout();
  const CatchLevel& alphabet = *catchLevelById(6);
  // The pool has 24 keys. Twelve places are available, but the last goes to the "and 13 more"
  // text, so 11 are shown; the 8 home row keys fit and are shown in full.
  const CatchLevelSample keys = catchLevelSample(alphabet, catchLevelPool(alphabet, {}, us).texts);
  EXPECT_EQ(keys.heading, QStringLiteral("Keys in this level"));
  EXPECT_EQ(keys.shown.size(), 11);
  EXPECT_EQ(keys.more, 13);
  EXPECT_EQ(moreKeysText(keys.more), QStringLiteral("and 13 more"));
  const CatchLevel& home = *catchLevelById(3);
  EXPECT_EQ(catchLevelSample(home, catchLevelPool(home, {}, us).texts).shown.size(), 8);
  const CatchLevel& words = *catchLevelById(10);
  const CatchLevelSample examples = catchLevelSample(words, catchLevelPool(words, {}, us).texts);
  EXPECT_EQ(examples.heading, QStringLiteral("Example words"));
  EXPECT_EQ(examples.shown, QStringList({"fish", "tree", "ball", "moon", "star"}));
}

TEST(CatchScreenTexts, NameLevelButtonsResultsAndTheDifficultysMove) {
  const CatchLevel& first = *catchLevelById(1);
  // A part with nothing to say is left out: no "locked" on an open level and no "0 stars".
  EXPECT_EQ(catchLevelButtonName(first, false, 0),
            QStringLiteral("Level 1, Meet your index fingers"));
  EXPECT_EQ(catchLevelButtonName(first, true, 2),
            QStringLiteral("Level 1, Meet your index fingers, locked, 2 stars"));
  EXPECT_EQ(catchLevelResultWords(3, CatchLevelKind::Words).title, QStringLiteral("Word master!"));
  EXPECT_EQ(catchLevelResultWords(0, CatchLevelKind::Letters).title, QStringLiteral("Almost!"));
  const ResultWords endless = catchChallengeResultWords(2, true, 65400);
  EXPECT_EQ(endless.title, QStringLiteral("Great session!"));
  EXPECT_TRUE(endless.text.startsWith(QStringLiteral("You typed for 1:05. Most of them")));
  EXPECT_EQ(catchChallengeResultWords(0, false, 60000).title,
            QStringLiteral("Challenge complete!"));
  EXPECT_EQ(difficultyMovedText(Difficulty::Easy, Difficulty::Medium),
            QStringLiteral("Difficulty moved from Easy to Medium as you played."));
  // With no move between start and end there is no sentence at all, so the result tests as false.
  EXPECT_FALSE(difficultyMovedText(Difficulty::Hard, Difficulty::Hard));
  // The number is one more than the targets done, held at the total: 8 of 8 stays 8 instead of 9.
  EXPECT_EQ(currentTargetNumber(8, 8), 8);
  EXPECT_EQ(currentTargetNumber(0, 8), 1);
}

}  // namespace
}  // namespace keystrel::games
