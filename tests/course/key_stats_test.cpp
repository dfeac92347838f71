/*
 * Checks how keystrokes become counts per key, how two sets of counts are merged and how the
 * weakest keys are picked from them. The recorder files a keystroke under the key that makes the
 * expected character and names a mistake after the key actually hit. Its snapshot is a
 * KeyStatsMap, the same type that merging, totals and weakKeys() work on. That map keeps the order
 * in which keys were added but puts digits first, and several expectations rest on this.
 */
#include "course/key_stats.h"

#include <gtest/gtest.h>

#include "course/key_stats_recorder.h"
#include "course/weak_keys.h"
#include "keyboard/keyboard_layouts.h"

namespace keystrel::course {
namespace {

// If a mistake name were listed twice, the later count would replace the earlier one.
KeyStats stats(double attempts, double correct, QList<std::pair<QString, double>> mistakes = {}) {
  KeyStats entry{attempts, correct, {}};
  for (const auto& [name, count] : mistakes)
    entry.mistakes[name] = count;
  return entry;
}

struct KeystrokeCase {
  const char* name;
  QString layout;
  QString expected;
  std::optional<QString> typed;  // none for a right keystroke
  QString key;                   // where it is filed; empty when nowhere
  // Empty for a right keystroke, and also for a wrong one whose typed character no key of the
  // layout makes.
  std::optional<QString> mistake;
};

void PrintTo(const KeystrokeCase& c, std::ostream* out) {
  *out << c.name;
}

class RecordKeystrokeTest : public ::testing::TestWithParam<KeystrokeCase> {};

// The presence of a typed character decides whether the keystroke is recorded as right or wrong,
// so a case cannot contradict itself.
TEST_P(RecordKeystrokeTest, FilesItUnderTheExpectedKey) {
  const KeystrokeCase& c = GetParam();
  KeyStatsRecorder recorder;
  recorder.record(c.expected, !c.typed, c.typed, keyboard::layoutById(c.layout));
  if (c.key.isEmpty()) {
    EXPECT_TRUE(recorder.snapshot().isEmpty());
    return;
  }
  KeyStats expected = stats(1, c.typed ? 0 : 1);
  if (c.mistake) expected.mistakes[*c.mistake] = 1;
  // Exactly one entry shows that nothing was filed elsewhere, for example under the key that was
  // typed. Both assertions must hold before the lookup below is dereferenced.
  ASSERT_EQ(recorder.snapshot().size(), 1);
  ASSERT_TRUE(recorder.snapshot().contains(c.key));
  EXPECT_EQ(*recorder.snapshot().find(c.key), expected);
}

// A character made on the expected key with the wrong modifier counts as a case mistake: on the
// German layout "@" is AltGr with Q, so typing it for q names no other key. In the opposite case
// an expected "@" is filed under q, and the mistake is w.
INSTANTIATE_TEST_SUITE_P(
    Keystrokes, RecordKeystrokeTest,
    ::testing::Values(KeystrokeCase{"Right", "us", "a", std::nullopt, "a", std::nullopt},
                      KeystrokeCase{"CapitalCountsUnderItsKey", "us", "A", std::nullopt, "a",
                                    std::nullopt},
                      KeystrokeCase{"WrongShiftIsCase", "us", "a", "A", "a", kCaseMistake},
                      KeystrokeCase{"WrongAltGrIsCase", "de", "q", "@", "q", kCaseMistake},
                      KeystrokeCase{"OtherKeyIsNamedByItsKey", "us", "a", "S", "a", "s"},
                      KeystrokeCase{"AltGrCharacterCountsUnderItsKey", "de", "@", "w", "q", "w"},
                      KeystrokeCase{"UntypeableTypedCharacterNamesNothing", "us", "a", "\u00E9",
                                    "a", std::nullopt},
                      KeystrokeCase{"SpaceIsAKey", "us", " ", "a", " ", "a"},
                      // The dead accent key on German types no character of its own, so its shifted
                      // degree sign is filed under the key's plain character.
                      KeystrokeCase{"ShiftedCharacterOfADeadKey", "de", "\u00B0", std::nullopt, "^",
                                    std::nullopt},
                      KeystrokeCase{"UntypeableExpectedCharacterCountsNothing", "us", "\u00E9", "e",
                                    "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The wrong s raises a from 4 to 5 attempts and its s mistakes from 1 to 2, while the map passed
// in keeps its old values. Resetting empties the recorder completely and does not go back to the
// carried counts.
TEST(KeyStatsRecorderTest, StartsFromACopyAndEmptiesOnReset) {
  KeyStatsMap carried;
  carried["a"] = stats(4, 3, {{"s", 1}});
  KeyStatsRecorder recorder(carried);
  recorder.record("a", false, QStringLiteral("s"));
  recorder.record("f", true);
  EXPECT_EQ(*recorder.snapshot().find("a"), stats(5, 3, {{"s", 2}}));
  EXPECT_EQ(*carried.find("a"), stats(4, 3, {{"s", 1}}));
  recorder.reset();
  EXPECT_TRUE(recorder.snapshot().isEmpty());
}

// Entries for the same key are added up, mistakes included: s gets 10 + 5 attempts, 9 + 4 correct
// and 1 + 1 mistakes with a. Keys found only in the second map go after those of the first, except
// the digit 3, which comes to the front.
TEST(KeyStatsTest, MergingAddsCountsAndAppendsNewKeysInOrder) {
  KeyStatsMap first;
  first["s"] = stats(10, 9, {{"a", 1}});
  first["d"] = stats(2, 2);
  KeyStatsMap second;
  second["k"] = stats(1, 0, {{"case", 1}});
  second["s"] = stats(5, 4, {{"a", 1}, {"d", 2}});
  second["3"] = stats(2, 2);

  KeyStatsMap expected;
  expected["s"] = stats(15, 13, {{"a", 2}, {"d", 2}});
  expected["d"] = stats(2, 2);
  expected["k"] = stats(1, 0, {{"case", 1}});
  expected["3"] = stats(2, 2);
  const KeyStatsMap merged = mergeKeyStats(first, second);
  EXPECT_EQ(merged, expected);
  EXPECT_EQ(merged.begin()->key, "3");
  // Attempts only, right or wrong: 15 + 2 + 1 + 2.
  EXPECT_EQ(totalKeystrokes(merged), 20);
}

// With no attempts there is nothing to divide by, and the key counts as fully accurate.
TEST(KeyStatsTest, AccuracyOfAnUntypedKeyIsFull) {
  EXPECT_EQ(keyAccuracy(stats(0, 0)), 100);
  EXPECT_EQ(keyAccuracy(stats(8, 6)), 75);
}

// Four keys tie at 75 percent. The s leads with 20 attempts, and the rest, at 8 each, keep the
// map's order, where 5 comes first although it was added last. The d is left out despite 0 percent
// because 7 attempts are too few, and f because it has no errors.
TEST(WeakKeysTest, OrdersByAccuracyThenAttemptsThenRecordOrder) {
  KeyStatsMap keys;
  keys["a"] = stats(8, 6);
  keys["s"] = stats(20, 15);
  keys["d"] = stats(7, 0);
  keys["f"] = stats(10, 10);
  keys["g"] = stats(8, 6);
  keys["5"] = stats(8, 6);
  EXPECT_EQ(weakKeys(keys),
            (QList<WeakKey>{{"s", 75, 20}, {"5", 75, 8}, {"a", 75, 8}, {"g", 75, 8}}));
}

// 960 of 1000 is exactly 96 percent and not weak, while 95.9 is. The accuracy must therefore be
// compared unrounded.
TEST(WeakKeysTest, AKeyAtTheThresholdIsNotWeak) {
  KeyStatsMap keys;
  keys["a"] = stats(1000, 960);
  keys["s"] = stats(1000, 959);
  ASSERT_EQ(weakKeys(keys).size(), 1);
  EXPECT_EQ(weakKeys(keys).first().key, "s");
}

// Accuracies run from 0 to 70 percent in steps of 10, all weak enough to list, so only the limit
// of six drops g and h.
TEST(WeakKeysTest, KeepsTheWeakestSix) {
  KeyStatsMap keys;
  const QString letters = QStringLiteral("abcdefgh");
  for (qsizetype i = 0; i < letters.size(); ++i)
    keys[letters.at(i)] = stats(10, static_cast<double>(i));
  QStringList weakest;
  for (const WeakKey& weak : weakKeys(keys))
    weakest.append(weak.key);
  EXPECT_EQ(weakest, QStringList({"a", "b", "c", "d", "e", "f"}));
}

}  // namespace
}  // namespace keystrel::course
