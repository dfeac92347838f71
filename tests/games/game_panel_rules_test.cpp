/*
 * Checks small helpers around the play area: the repeatable scatter of a particle burst, the clock
 * readout and the hint phrases. Burst tests rely on the pattern depending on the id alone, so
 * exact comparison of doubles is right there. The clock and phrases are checked against tables of
 * expected text.
 */
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "games/game_hint_text.h"
#include "games/hud_clock.h"
#include "games/particle_burst.h"

namespace keystrel::games {
namespace {

// The murmur finaliser maps zero to zero, so the seed 0 shows that the offset is applied: it gives
// 0.573 and not 0. A negative seed has to work as well.
TEST(ScatterHash, GivesTheMurmurFinaliserOfTheSeedPushedOffZero) {
  // Worked out by hand from the finaliser's steps in 32-bit arithmetic.
  const std::pair<std::int64_t, double> cases[] = {
      {0, 0.5733975800685585},   {1, 0.5883937727194279},    {31, 0.6403777864761651},
      {-1, 0.21433574031107128}, {12345, 0.279565435834229},
  };
  for (const auto& [seed, fraction] : cases)
    EXPECT_DOUBLE_EQ(scatterHash(seed), fraction) << seed;
}

TEST(BurstParticles, TheSameIdGivesTheSamePatternAndANewIdAnother) {
  const std::vector<BurstParticle> first = burstParticles(7, 12);
  const std::vector<BurstParticle> again = burstParticles(7, 12);
  const std::vector<BurstParticle> next = burstParticles(8, 12);
  ASSERT_EQ(first.size(), 12u);
  std::set<double> sizes;
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].endX, again[i].endX);
    EXPECT_EQ(first[i].endY, again[i].endY);
    EXPECT_NE(first[i].endX, next[i].endX);
    // Measured from a point 6 below the origin, because the whole ring of end points is shifted
    // down by that much. The tiny slack on the lower bound allows for rounding in hypot.
    const double distance = std::hypot(first[i].endX, first[i].endY - 6);
    EXPECT_GE(distance, 36 - 1e-9);
    EXPECT_LT(distance, 70);
    EXPECT_GE(first[i].sizePx, 5);
    EXPECT_LT(first[i].sizePx, 10);
    EXPECT_LT(first[i].delaySeconds, 0.05);
    sizes.insert(first[i].sizePx);
  }
  // Guards against a pattern that stays in range but gives the particles one size.
  EXPECT_GT(sizes.size(), 1u);
  EXPECT_TRUE(burstParticles(7, 0).empty());
}

TEST(HudClockReadout, CountsDownATimedSessionAndUpAnEndlessOne) {
  struct Case {
    int duration;
    qint64 playingMs;
    const char* label;
    const char* time;
    std::optional<double> filled;
  };
  // A duration of 0 means endless: the clock counts up and has no filled share. A timed clock
  // rounds what is left up, so 0.6 s still reads 0:01 and 0:00 appears only once the time is used
  // up.
  const Case cases[] = {
      {60, 0, "Time", "1:00", 0.0},
      {60, 30'000, "Time", "0:30", 0.5},
      {60, 59'400, "Time", "0:01", 0.99},
      {60, 75'000, "Time", "0:00", 1.0},  // never below nothing
      {0, 0, "Session", "0:00", std::nullopt},
      {0, 125'600, "Session", "2:06", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playingMs);
    const HudClock clock = hudClock(c.duration, c.playingMs);
    EXPECT_EQ(clock.label, QLatin1String(c.label));
    EXPECT_EQ(clock.time, QLatin1String(c.time));
    // Must stop the test on a mismatch, since the value is dereferenced next.
    ASSERT_EQ(clock.filled.has_value(), c.filled.has_value());
    if (c.filled) {
      EXPECT_DOUBLE_EQ(*clock.filled, *c.filled);
    }
  }
}

TEST(GameHintTexts, NameFingersAndMilestones) {
  EXPECT_EQ(fingerPhrase(keyboard::Finger::RightMiddle), QStringLiteral("right middle finger"));
  EXPECT_EQ(fingerPhrase(keyboard::Finger::LeftPinky), QStringLiteral("left pinky finger"));
  // The thumb has neither a side nor the word "finger" in its phrase.
  EXPECT_EQ(fingerPhrase(keyboard::Finger::Thumb), QStringLiteral("thumb"));
  EXPECT_EQ(defaultMilestoneText(3), QStringLiteral("Three in a row"));
  EXPECT_EQ(defaultMilestoneText(5), QStringLiteral("Nice streak!"));
  EXPECT_EQ(defaultMilestoneText(10), QStringLiteral("On fire!"));
  // An empty text means the streak is no milestone, while streakPhrase still has words for 4.
  EXPECT_TRUE(defaultMilestoneText(4).isEmpty());
  EXPECT_EQ(streakPhrase(4), QStringLiteral("4 in a row"));
}

}  // namespace
}  // namespace keystrel::games
