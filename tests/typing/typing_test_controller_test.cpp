/*
 * Drives the typing test controller from first key to finish on a clock and timers moved by hand.
 * A test's keys go in through apply, time passes through the timers, and results come out either
 * as live figures or through the finish and sound callbacks, which the fixture records in lists.
 * The live figures follow the ticks, not the clock, so several tests move the clock without the
 * timers to tell the two apart. The last test checks the comparison with the personal best and
 * needs no controller.
 */
#include "typing/typing_test_controller.h"

#include <gtest/gtest.h>

#include "keyboard/character_targets.h"
#include "keyboard/keyboard_layouts.h"
#include "support/fixed_wall_clock.h"
#include "support/manual_clock.h"
#include "support/manual_timers.h"
#include "support/sequence_random.h"
#include "typing/fill_ahead.h"
#include "typing/personal_best.h"
#include "typing/speed_and_accuracy.h"

namespace keystrel::typing {
namespace {

using keyboard::PressFeedback;

// What one finish handed over, copied so that it can be examined after the controller has moved
// on.
struct Finished {
  TestResult result;
  course::KeyStatsMap keyStats;
};

// A controller over a manual clock, with every finish and key sound written down.
class TypingTestControllerTest : public ::testing::Test {
 protected:
  explicit TypingTestControllerTest(int lengthSeconds = 15)
      : controller(
            {clock, timers, random, wallClock},
            {lengthSeconds, TextDifficulty::Mixed, &keyboard::layoutById(QStringLiteral("us"))},
            [this](const TestResult& result, const course::KeyStatsMap& keyStats) {
              finishes.append({result, keyStats});
            },
            [this](bool matched) { sounds.append(matched); }) {}

  // Read afresh on each call, because the cursor moves with every key. A test that needs the
  // character later has to keep it before typing.
  QString expected() const {
    return QString(controller.state().text.at(controller.state().progress.cursor));
  }
  // "q" is wrong unless it happens to be the expected character, and then "z" stands in, so the
  // key can never match by chance.
  QString wrong() const {
    return expected() == QStringLiteral("q") ? QStringLiteral("z") : QStringLiteral("q");
  }
  void type(const QString& character) {
    controller.apply({input::TypingAction::Kind::Character, character});
  }
  // Asks for the expected character inside the loop, since each key moves the cursor on to another
  // one.
  void typeRight(int count = 1) {
    for (int i = 0; i < count; ++i)
      type(expected());
  }
  void backspace() { controller.apply({input::TypingAction::Kind::Backspace, {}}); }

  // The order of these members matters. The timers use the clock, and the controller, built last,
  // takes references to the helpers above and is destroyed before them and before the lists its
  // callbacks append to.
  testing::ManualClock clock;
  testing::ManualTimers timers{clock};
  testing::SequenceRandom random{{11, 22, 33, 44, 55}};
  testing::FixedWallClock wallClock;
  QList<Finished> finishes;
  QList<bool> sounds;
  TypingTestController controller;
};

TEST_F(TypingTestControllerTest, WithoutAKeystrokeTheClockNeverStarts) {
  // Four times the length of the test, so a clock that had started by itself would have finished
  // it.
  timers.advance(60'000);
  EXPECT_EQ(controller.status(), input::TypingStatus::Idle);
  EXPECT_EQ(controller.remainingMs(), 15'000);
  EXPECT_EQ(controller.progressRatio(), 0);
  EXPECT_EQ(controller.wpm(), 0);
  EXPECT_EQ(controller.accuracy(), 100);
  EXPECT_TRUE(finishes.isEmpty());
  EXPECT_GE(controller.state().text.size(), kTextAhead);
}

TEST_F(TypingTestControllerTest, AWrongFirstKeyStartsTheClockAndATestAtZeroStoresZero) {
  type(wrong());
  EXPECT_EQ(controller.status(), input::TypingStatus::Running);
  timers.advance(14'999);
  EXPECT_TRUE(finishes.isEmpty());
  // The last tick before 14,999 came at 14,750, so 250 ms are still shown although 1 ms is left.
  EXPECT_EQ(controller.remainingMs(), 250);  // the figures follow the last tick

  timers.advance(1);
  ASSERT_EQ(finishes.size(), 1);
  const TestResult& result = finishes.first().result;
  EXPECT_EQ(result.duration, 15);
  EXPECT_EQ(result.elapsedSeconds, 15);
  EXPECT_EQ(result.wpm, 0);
  EXPECT_EQ(result.accuracy, 0);
  EXPECT_EQ(result.characters, 1);
  EXPECT_EQ(result.correctCharacters, 0);
  EXPECT_EQ(result.incorrectCharacters, 1);
  EXPECT_EQ(result.date, QStringLiteral("2026-12-14T08:51:03.120Z"));
  EXPECT_EQ(result.id.size(), 36);
  EXPECT_EQ(controller.result(), result);
  EXPECT_EQ(controller.remainingMs(), 0);
  EXPECT_EQ(controller.progressRatio(), 1);

  // Time and a key that would have been right: neither may cause a second finish or change the
  // counts.
  timers.advance(10'000);
  type(expected());
  EXPECT_EQ(finishes.size(), 1) << "a finished test takes no more keys and finishes once";
  EXPECT_EQ(controller.state().progress.keystrokes, 1);
}

TEST_F(TypingTestControllerTest, KeysAfterTheLengthButBeforeTheTickStillCount) {
  typeRight();
  // timers.advance moves the clock and fires what falls due, while clock.advance moves the clock
  // alone. The time is now 15,100 ms with the last tick still waiting, so the test is running and
  // takes five more keys.
  timers.advance(14'900);
  clock.advance(200);  // the event loop was busy: the tick due at 15 s is late
  typeRight(5);
  EXPECT_EQ(controller.status(), input::TypingStatus::Running);

  // Moving by nothing fires the overdue tick. The result has 1 + 5 = 6 correct characters but is
  // reckoned over 15 seconds, not 15.1.
  timers.advance(0);
  ASSERT_EQ(finishes.size(), 1);
  const TestResult& result = finishes.first().result;
  EXPECT_EQ(result.correctCharacters, 6);
  EXPECT_EQ(result.elapsedSeconds, 15) << "the speed is over the nominal length";
  EXPECT_EQ(result.wpm, wordsPerMinute(6, 15'000));
  EXPECT_EQ(controller.wpm(), result.wpm);
  EXPECT_EQ(controller.rawWpm(), wordsPerMinute(6, 15'000));
}

TEST_F(TypingTestControllerTest, LiveFiguresAreThoseOfTheLastTick) {
  // The wrong key is erased before going on, yet errors() still reports it below: backspace
  // corrects the text, not the count.
  type(wrong());
  backspace();
  typeRight(10);
  EXPECT_EQ(controller.wpm(), 0) << "no tick yet";
  EXPECT_EQ(controller.errors(), 1);

  // 6,000 ms falls on a tick, so the figures equal those of liveStats for that moment: 9,000 ms
  // left and 6 / 15 = 0.4 done.
  timers.advance(6'000);
  const LiveStats live = liveStats(controller.state().progress, 6'000);
  EXPECT_EQ(controller.wpm(), live.wpm);
  EXPECT_EQ(controller.rawWpm(), live.rawWpm);
  EXPECT_DOUBLE_EQ(controller.accuracy(), live.accuracy);
  EXPECT_EQ(controller.remainingMs(), 9'000);
  EXPECT_DOUBLE_EQ(controller.progressRatio(), 0.4);
  // Without a tick, elapsedNowMs reads the clock and gives 6,100, while remainingMs stays where
  // the tick left it.
  clock.advance(100);
  EXPECT_EQ(controller.elapsedNowMs(), 6'100);
  EXPECT_EQ(controller.remainingMs(), 9'000);
}

TEST_F(TypingTestControllerTest, TheTextStaysFarAheadOfTheCursor) {
  const qsizetype start = controller.state().text.size();
  // Typing to within 100 characters of the end of the first text makes the controller add more. No
  // time passes, so the test cannot run out however long the text is.
  typeRight(static_cast<int>(start) - 100);
  const input::TypingState& state = controller.state();
  EXPECT_GE(state.text.size() - state.progress.cursor, kTextAhead);
  EXPECT_EQ(state.progress.correct, start - 100);
  EXPECT_EQ(controller.status(), input::TypingStatus::Running);
}

TEST_F(TypingTestControllerTest, EveryJudgedKeyMakesItsSoundAndIsCountedForItsKey) {
  // Kept before typing, because the key statistics are looked up by the character that was
  // expected here.
  const QString first = expected();
  type(wrong());
  backspace();
  typeRight();
  EXPECT_EQ(sounds, (QList<bool>{false, true})) << "backspace makes no sound";

  timers.advance(15'000);
  ASSERT_EQ(finishes.size(), 1);
  const auto& us = keyboard::layoutById(QStringLiteral("us"));
  const course::KeyStats* stats =
      finishes.first().keyStats.find(keyboard::targetForCharacter(first, us)->key);
  ASSERT_NE(stats, nullptr);
  // The wrong key counts as an attempt at the expected key, not at the one pressed. With the right
  // key after it that makes two attempts and one correct; the backspace is not counted.
  EXPECT_EQ(stats->attempts, 2);
  EXPECT_EQ(stats->correct, 1);
}

TEST_F(TypingTestControllerTest, APressedKeyIsLitFor110MsAndANewPressRestartsThat) {
  const QString typed = expected();
  const auto& us = keyboard::layoutById(QStringLiteral("us"));
  typeRight();
  EXPECT_EQ(controller.pressedCode(), keyboard::targetForCharacter(typed, us)->code);
  EXPECT_EQ(controller.pressFeedback(), PressFeedback::Correct);

  // The first key would go dark at 110 ms, only 10 ms from now. The second press moves that to
  // 210: still lit at 209, dark one millisecond later.
  timers.advance(100);
  const QString second = wrong();
  type(second);
  EXPECT_EQ(controller.pressedCode(), keyboard::targetForCharacter(second, us)->code);
  EXPECT_EQ(controller.pressFeedback(), PressFeedback::Wrong);
  timers.advance(109);
  EXPECT_TRUE(controller.pressedCode().has_value()) << "the first clear was cancelled";
  timers.advance(1);
  EXPECT_FALSE(controller.pressedCode().has_value());
  EXPECT_FALSE(controller.pressFeedback().has_value());

  // Backspace is lit like other keys, but it is neither right nor wrong and so has no feedback.
  backspace();
  EXPECT_EQ(controller.pressedCode(), QStringLiteral("Backspace"));
  EXPECT_FALSE(controller.pressFeedback().has_value());
}

TEST_F(TypingTestControllerTest, TheHintIsTheNextCharacterUntilTheEnd) {
  const auto& us = keyboard::layoutById(QStringLiteral("us"));
  typeRight(3);
  EXPECT_EQ(controller.hint(), keyboard::targetForCharacter(expected(), us));
  timers.advance(15'000);
  EXPECT_FALSE(controller.hint().has_value());
}

TEST_F(TypingTestControllerTest, EveryChangeOfTheTestDropsTheAttempt) {
  const auto& de = keyboard::layoutById(QStringLiteral("de"));
  // The changes run in turn on one controller and add up, so the length of 30 still holds after
  // the layout has changed. The checks after the loop depend on that.
  const std::function<void(TypingTestController&)> changes[] = {
      [](TypingTestController& c) { c.restart(); },
      [](TypingTestController& c) { c.setLength(30); },
      [](TypingTestController& c) { c.setDifficulty(TextDifficulty::Hard); },
      [&de](TypingTestController& c) { c.setLayout(de); },
  };
  for (const auto& change : changes) {
    typeRight(4);
    // A copy, since the change replaces the text in the controller's state.
    const QString before = controller.state().text;
    const int id = controller.testId();
    change(controller);
    EXPECT_EQ(controller.testId(), id + 1);
    EXPECT_EQ(controller.status(), input::TypingStatus::Idle);
    EXPECT_EQ(controller.state().progress.keystrokes, 0);
    EXPECT_NE(controller.state().text, before) << "a new seed gives a new text";
    EXPECT_EQ(controller.remainingMs(), controller.lengthSeconds() * 1000);
    EXPECT_FALSE(controller.pressedCode().has_value());
    // Longer than both lengths used here, so an old timer that was still alive would finish the
    // dropped attempt and fill the list.
    timers.advance(60'000);
    EXPECT_TRUE(finishes.isEmpty()) << "a dropped attempt stores nothing";
    EXPECT_EQ(controller.status(), input::TypingStatus::Idle);
  }
  // Compares addresses: the controller refers to the layout it was given and does not hold a copy.
  EXPECT_EQ(&controller.layout(), &de);
  EXPECT_EQ(controller.lengthSeconds(), 30);
}

TEST(PersonalBest, IsAboveTheBestBeforeAndAboveZero) {
  struct Case {
    int bestBefore;
    int wpm;
    BestComparison expected;
  };
  // The middle value is how far the speed fell short, 40 - 33 = 7, and is absent when there is no
  // shortfall, even in a tie. The last is the best from before the test, also when it has just
  // been beaten.
  const Case cases[] = {
      {0, 0, {false, std::nullopt, 0}},     // the first test, at zero
      {0, 12, {true, std::nullopt, 0}},     // the next, above zero
      {40, 40, {false, std::nullopt, 40}},  // a tie: neither badge nor hint
      {40, 33, {false, 7, 40}},
      {40, 41, {true, std::nullopt, 40}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(compareWithBest(c.bestBefore, c.wpm), c.expected)
        << c.bestBefore << " then " << c.wpm;
}

}  // namespace
}  // namespace keystrel::typing
