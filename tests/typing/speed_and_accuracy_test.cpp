/*
 * Checks how keystrokes, mistakes and elapsed time become speed, accuracy and a finished result,
 * at the rounding edges and with no time or count to divide by. liveStats and buildTestResult read
 * the same progress record: correct characters still standing give the speed, keystrokes and
 * mistakes the accuracy.
 */
#include "typing/speed_and_accuracy.h"

#include <limits>

#include <gtest/gtest.h>

#include "core/random_source.h"
#include "support/sequence_random.h"
#include "typing/test_result.h"

namespace keystrel::typing {
namespace {

TEST(Speed, WordsPerMinuteAtItsBoundaries) {
  struct Case {
    qint64 characters;
    double ms;
    int wpm;
  };
  // Five characters make a word, so 253 in a minute are 50.6 words. Time or characters at or below
  // zero, or a time that is not a number, give 0.
  const Case cases[] = {
      {250, 60000, 50},
      {253, 60000, 51},  // 50.6
      {5, 24000, 3},     // 2.5 rounds up
      {5, 0, 0},
      {5, -10, 0},
      {0, 60000, 0},
      {-5, 60000, 0},
      {5, std::numeric_limits<double>::quiet_NaN(), 0},
      {1, 1e-300, 0},  // not a finite speed
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wordsPerMinute(c.characters, c.ms), c.wpm) << c.characters << " in " << c.ms;
  }
}

TEST(Accuracy, PercentClampedAndUnrounded) {
  // A total of zero or less counts as faultless and gives 100.
  EXPECT_DOUBLE_EQ(input::accuracyPercent(0, 0), 100);
  EXPECT_DOUBLE_EQ(input::accuracyPercent(1, -1), 100);
  EXPECT_DOUBLE_EQ(input::accuracyPercent(1, 2), 50);
  EXPECT_DOUBLE_EQ(input::accuracyPercent(2, 3), 200.0 / 3.0);
  EXPECT_DOUBLE_EQ(input::accuracyPercent(-1, 2), 0);
  EXPECT_DOUBLE_EQ(input::accuracyPercent(5, 2), 100);
}

TEST(LiveFigures, SpeedCountsStandingCharactersAccuracyCountsEveryMistake) {
  // Wrong, backspace, right: one character standing, two keystrokes, one error.
  const input::TypingProgress progress{QStringLiteral("c.."), 1, 2, 1, 1, 0};
  const LiveStats stats = liveStats(progress, 12000);
  EXPECT_EQ(stats.wpm, 1);     // 1 char / 5 / 0.2 min
  EXPECT_EQ(stats.rawWpm, 2);  // 2 keystrokes
  EXPECT_DOUBLE_EQ(stats.accuracy, 50);
}

TEST(TestResultBuilding, FieldsAndRoundings) {
  // At position 300 stand 290 right and 10 wrong characters. The result reports the 312 keystrokes
  // and all 13 mistakes, including those since corrected.
  const input::TypingProgress progress{QString(), 300, 312, 13, 290, 10};
  const TestResult result = buildTestResult(progress, 59950, 60, QStringLiteral("id-1"),
                                            QStringLiteral("2026-12-14T08:51:00.000Z"));
  EXPECT_EQ(result.id, QStringLiteral("id-1"));
  EXPECT_EQ(result.date, QStringLiteral("2026-12-14T08:51:00.000Z"));
  EXPECT_EQ(result.duration, 60);
  EXPECT_DOUBLE_EQ(result.elapsedSeconds, 60.0);  // 59.95 rounds up
  EXPECT_EQ(result.wpm, 58);                      // 290 / 5 / 0.99917 = 58.05
  EXPECT_DOUBLE_EQ(result.accuracy, 95.8);        // 299 / 312 = 95.833
  EXPECT_EQ(result.characters, 312);
  EXPECT_EQ(result.correctCharacters, 290);
  EXPECT_EQ(result.incorrectCharacters, 13);
}

TEST(TestResultBuilding, NoElapsedTimeCountsAsOneMillisecond) {
  const input::TypingProgress progress{QString(), 1, 1, 0, 1, 0};
  const TestResult result = buildTestResult(progress, 0, 15, QString(), QString());
  // The one-millisecond floor serves the speed alone; the reported time stays 0.
  EXPECT_DOUBLE_EQ(result.elapsedSeconds, 0.0);
  EXPECT_EQ(result.wpm, 12000);  // 1 / 5 per 1/60000 minute
  EXPECT_DOUBLE_EQ(result.accuracy, 100);
}

TEST(TestResultBuilding, NewIdIsAVersionFourUuid) {
  // Each word is written lowest byte first, so 0x12345678 gives 78563412. Version and variant bits
  // then overwrite two bytes: bc becomes 4c, and the first ff becomes bf.
  testing::SequenceRandom random({0x12345678u, 0x9abcdef0u, 0xffffffffu, 0x00000000u});
  const QString id = newResultId(random);
  EXPECT_EQ(id, QStringLiteral("78563412-f0de-4c9a-bfff-ffff00000000"));
  EXPECT_EQ(id.size(), 36);
}

}  // namespace
}  // namespace keystrel::typing
