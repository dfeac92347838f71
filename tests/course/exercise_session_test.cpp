/*
 * Drives an ExerciseSession through typing, exploring, resuming, retrying and finishing, and
 * checks its state together with the order of what it reports. The fixture's handlers append
 * sounds, announcements, checkpoints and completion to one shared list, so a test can compare the
 * whole sequence at once. Text goes in through type() and backspace(), which call apply(), while
 * exploring is driven by window key-downs with a stated focus. A test must call open() before any
 * other helper, because the session pointer is null until then. Time moves only when a test
 * advances the manual timers.
 */
#include "course/exercise_session.h"

#include <gtest/gtest.h>

#include "course/lesson_catalogue.h"
#include "input/key_conversion.h"
#include "keyboard/keyboard_layouts.h"
#include "support/manual_clock.h"
#include "support/manual_timers.h"

namespace keystrel::course {
namespace {

using input::KeyEvent;
using keyboard::Finger;
using keyboard::PressFeedback;

Exercise drill(const QString& id, const QString& content) {
  return {id, ExerciseKind::Drill, content, QStringLiteral("Type it."), {}};
}

// An exploring exercise has no text, so no keystroke completes it; the tests leave it through
// finishExplore().
Exercise explore() {
  return {QStringLiteral("explore"), ExerciseKind::Explore, {}, QStringLiteral("Press keys."), {}};
}

// Gives 0 for a key that was never recorded, so a missing entry shows up as a wrong number and not
// as a null dereference. It cannot tell a missing key from one with zero attempts.
double attempts(const KeyStatsMap& stats, const char* key) {
  const KeyStats* found = stats.find(QString::fromLatin1(key));
  return found ? found->attempts : 0;
}

double correct(const KeyStatsMap& stats, const char* key) {
  const KeyStats* found = stats.find(QString::fromLatin1(key));
  return found ? found->correct : 0;
}

KeyEvent key(const QString& name, const QString& code = {}) {
  KeyEvent event;
  event.key = name;
  event.code = code;
  return event;
}

// A session over manual timers that writes down everything it tells its screen, in order.
class ExerciseSessionTest : public ::testing::Test {
 protected:
  // Replaces the session but keeps the collected results, checkpoints and events, so a second call
  // within one test would add to the earlier lists. With an intro the session waits in its Intro
  // phase for start() or retry(); without one it can be used straight away.
  void open(QList<Exercise> exercises, std::optional<Checkpoint> resume = std::nullopt,
            QStringList intro = {}) {
    // Filled by position, so the values must stay in the order in which SessionInputs declares its
    // fields.
    SessionInputs inputs{QStringLiteral("Home row"),
                         &keyboard::layoutById(QStringLiteral("us")),
                         std::move(intro),
                         std::move(exercises),
                         85,
                         std::move(resume)};
    // Also filled by position: completion, checkpoint, start over, sound, announcement. The
    // start-over handler reads the index back from the session, which shows whether it runs before
    // or after the counts are reset. It goes through the fixture's pointer, so it can run only
    // once open() has assigned it.
    SessionHandlers handlers{
        [this](const SessionResult& result) {
          results.append(result);
          events.append(QStringLiteral("on complete"));
        },
        [this](const CheckpointProgress& progress) {
          checkpoints.append(progress);
          events.append(QStringLiteral("checkpoint"));
        },
        [this] { events.append(QStringLiteral("start over at %1").arg(session->exerciseIndex())); },
        [this](SessionSound sound) { events.append(soundName(sound)); },
        [this](const QString& text) { events.append(text); },
    };
    session = std::make_unique<ExerciseSession>(timers, std::move(inputs), std::move(handlers));
  }

  // Sends one action for each UTF-16 unit and does not look at whether the session took it. That
  // lets tests type past the end of the text and check afterwards that nothing changed.
  void type(const QString& text) {
    for (const QChar character : text)
      session->apply({input::TypingAction::Kind::Character, QString(character)});
  }
  void backspace() { session->apply({input::TypingAction::Kind::Backspace, {}}); }
  // Returns whether the session wants the browser-style default of the key suppressed, which is a
  // separate matter from whether the key was explored.
  bool windowKey(const KeyEvent& event, FocusPlace focus = FocusPlace::OwnInput) {
    return session->windowKeyDown(event, focus);
  }

  // Members are built in this order and destroyed in reverse: the timers are constructed from the
  // clock, and the session that uses the timers is gone before either of them.
  testing::ManualClock clock;
  testing::ManualTimers timers{clock};
  std::unique_ptr<ExerciseSession> session;
  QList<SessionResult> results;
  QList<CheckpointProgress> checkpoints;
  QStringList events;
};

// The first lesson holds a single exploring exercise, so it is finished without typing. With no
// keystrokes there is nothing to get wrong, and accuracy comes out as 100 with three stars. As the
// exercise is also the last one, no checkpoint is reported.
TEST_F(ExerciseSessionTest, TheFirstLessonFinishesWithThreeStarsAndNoKeystrokes) {
  const Lesson& first = lessonsForLayout(keyboard::layoutById(QStringLiteral("us"))).at(0);
  ASSERT_EQ(first.exercises.size(), 1);
  open(first.exercises);
  ASSERT_TRUE(session->exploring());

  session->finishExplore();

  EXPECT_EQ(session->phase(), SessionPhase::Result);
  ASSERT_EQ(results.size(), 1);
  EXPECT_EQ(results[0].accuracy, 100);
  EXPECT_EQ(results[0].stars, 3);
  EXPECT_TRUE(results[0].passed);
  EXPECT_EQ(results[0].keystrokes, 0);
  EXPECT_TRUE(results[0].keyStats.isEmpty());
  EXPECT_TRUE(checkpoints.isEmpty());
  // The order matters: the result is announced, then the sound plays, and the completion handler
  // runs last.
  EXPECT_EQ(events, (QStringList{"Finished. 100 percent accuracy, 3 of 3 stars.", "achievement",
                                 "on complete"}));
}

// Types x, Backspace, a, b against "ab". Backspace takes the cursor back but leaves the counts
// alone, so the session ends with 3 keystrokes and 1 error.
TEST_F(ExerciseSessionTest, ACorrectedMistakeStillCounts) {
  open({drill("one", "ab")});
  type("x");
  EXPECT_EQ(session->typing().progress.statusString, "x.");
  EXPECT_EQ(session->typing().progress.cursor, 1);
  EXPECT_EQ(session->pressedCode(), "x");
  EXPECT_EQ(session->pressFeedback(), PressFeedback::Wrong);

  backspace();
  EXPECT_EQ(session->typing().progress.statusString, "..");
  EXPECT_EQ(session->typing().progress.cursor, 0);
  EXPECT_EQ(session->keystrokes(), 1);
  EXPECT_EQ(session->errors(), 1);
  EXPECT_EQ(session->pressFeedback(), PressFeedback::Wrong);  // Backspace lights nothing

  type("a");
  EXPECT_EQ(session->keystrokes(), 2);
  // The two fifties have different sources: one right keystroke out of two, and one character out
  // of two done.
  EXPECT_EQ(session->accuracy(), 50);
  EXPECT_EQ(session->donePercent(), 50);
  // Backspace adds no event; only the two character presses made a sound.
  EXPECT_EQ(events, (QStringList{"wrong", "keyPress"}));

  type("b");
  ASSERT_EQ(results.size(), 1);
  // Two right out of three, passed on unrounded.
  EXPECT_DOUBLE_EQ(results[0].accuracy, 200.0 / 3);
  EXPECT_EQ(results[0].stars, 0);
  EXPECT_FALSE(results[0].passed);
  // Both the wrong x and the later right a were presses for the expected a, so they are filed
  // under a.
  EXPECT_EQ(attempts(results[0].keyStats, "a"), 2);
  EXPECT_EQ(correct(results[0].keyStats, "a"), 1);
}

// The a is pressed at 0 and the b at 100. At 200 the b is still lit, and at 210 it is out, so a
// flash lasts more than 100 and at most 110. Had the timer of the a kept running, it would have
// put the b out by 110.
TEST_F(ExerciseSessionTest, TheFlashGoesOutAfterItsMomentAndANewPressRestartsIt) {
  open({drill("one", "abc")});
  type("a");
  timers.advance(100);
  type("b");
  timers.advance(100);
  EXPECT_EQ(session->pressedCode(), "b");
  timers.advance(10);
  EXPECT_FALSE(session->pressedCode());
  EXPECT_FALSE(session->pressFeedback());
}

// The typographic apostrophe U+2019 is accepted where the text has a plain one. It completes the
// first exercise, and "ab" completes the second, so the later c finds a finished session and the
// count stays at 1 + 2 = 3.
TEST_F(ExerciseSessionTest, ACurlyApostropheMatchesAndKeysAfterTheEndAreIgnored) {
  open({drill("one", "'"), drill("two", "ab")});
  type(QStringLiteral("\u2019"));
  EXPECT_EQ(session->exerciseIndex(), 1);
  EXPECT_EQ(session->errors(), 0);
  type("ab");
  type("c");
  EXPECT_EQ(session->keystrokes(), 3);
  EXPECT_EQ(results.size(), 1);
}

// A checkpoint carries the index of the exercise to do next, so three exercises report 1 and 2.
// Its counts run over the whole session: the second one holds 2 keystrokes and 1 error. The wrong
// x still fills the only place in "s" and so completes that exercise.
TEST_F(ExerciseSessionTest, EveryExerciseButTheLastReportsACheckpointAndTheResultComesOnce) {
  open({drill("one", "a"), drill("two", "s"), drill("three", "d")});
  type("a");
  type("x");
  ASSERT_EQ(checkpoints.size(), 2);
  EXPECT_EQ(checkpoints[0].exerciseIndex, 1);
  EXPECT_EQ(checkpoints[1].exerciseIndex, 2);
  EXPECT_EQ(checkpoints[1].keystrokes, 2);
  EXPECT_EQ(checkpoints[1].errors, 1);
  EXPECT_EQ(attempts(checkpoints[1].keyStats, "s"), 1);
  EXPECT_EQ(checkpoints[0].keyStats.size(), 1);  // a copy, not the recorder itself

  // The first d ends the session. The second d and finishExplore() come after the result and must
  // neither report it again nor add a checkpoint.
  type("d");
  type("d");
  session->finishExplore();
  EXPECT_EQ(checkpoints.size(), 2);
  EXPECT_EQ(results.size(), 1);
  EXPECT_EQ(events.count(QStringLiteral("on complete")), 1);
}

// The checkpoint points at the third exercise with 10 keystrokes and 4 errors, hence (10 - 4) / 10
// = 60 percent before anything is typed. One right d then gives 11 keystrokes, and the 10 carried
// attempts for a reach the final result.
TEST_F(ExerciseSessionTest, ACheckpointResumesItsExerciseWithItsCounts) {
  Checkpoint checkpoint{QStringLiteral("home-row"), 2, 10, 4, {}, {}};
  checkpoint.keyStats[QStringLiteral("a")] = KeyStats{10, 6, {}};
  open({drill("one", "a"), drill("two", "s"), drill("three", "d")}, checkpoint,
       {QStringLiteral("Rest your fingers.")});

  EXPECT_EQ(session->phase(), SessionPhase::Intro);
  EXPECT_TRUE(session->resumed());
  EXPECT_EQ(session->exerciseIndex(), 2);
  EXPECT_EQ(session->keystrokes(), 10);
  EXPECT_EQ(session->errors(), 4);
  EXPECT_EQ(session->accuracy(), 60);
  EXPECT_FALSE(session->hint());  // nothing is hinted before the start

  // Starting leaves the intro without going back to the first exercise.
  session->start();
  EXPECT_EQ(session->exerciseIndex(), 2);
  type("d");
  ASSERT_EQ(results.size(), 1);
  EXPECT_EQ(results[0].keystrokes, 11);
  EXPECT_EQ(attempts(results[0].keyStats, "a"), 10);
  EXPECT_EQ(attempts(results[0].keyStats, "d"), 1);
}

// The boundary case: two exercises have indexes 0 and 1, so index 2 is one past the end. The
// checkpoint is refused as a whole, and its 5 keystrokes are not carried over either.
TEST_F(ExerciseSessionTest, ACheckpointThatDoesNotFitIsIgnored) {
  open({drill("one", "a"), drill("two", "s")},
       Checkpoint{QStringLiteral("home-row"), 2, 5, 0, {}, {}});
  EXPECT_FALSE(session->resumed());
  EXPECT_EQ(session->exerciseIndex(), 0);
  EXPECT_EQ(session->keystrokes(), 0);
}

TEST_F(ExerciseSessionTest, StartingFromTheBeginningStartsOverFirstThenDropsTheCounts) {
  Checkpoint checkpoint{QStringLiteral("home-row"), 2, 10, 4, {}, {}};
  checkpoint.keyStats[QStringLiteral("a")] = KeyStats{10, 6, {}};
  open({drill("one", "a"), drill("two", "s"), drill("three", "d")}, checkpoint,
       {QStringLiteral("Rest your fingers.")});

  // Called from the intro of a resumed session, retry() goes straight to practice without a
  // start().
  session->retry();

  // The handler still sees index 2, so it runs before the position and the counts are cleared.
  EXPECT_EQ(events, QStringList{"start over at 2"});
  EXPECT_EQ(session->phase(), SessionPhase::Practice);
  EXPECT_FALSE(session->resumed());
  EXPECT_EQ(session->exerciseIndex(), 0);
  EXPECT_EQ(session->keystrokes(), 0);
  EXPECT_EQ(session->errors(), 0);
  type("asd");
  ASSERT_EQ(results.size(), 1);
  // One attempt and not 11: the carried key statistics are dropped along with the totals.
  EXPECT_EQ(attempts(results[0].keyStats, "a"), 1);
}

// The wrong x fills the one-character text and so ends the first run. Retrying clears the result
// and also the flash, although no time has passed for its timer.
TEST_F(ExerciseSessionTest, TryAgainAfterTheResultPractisesAfresh) {
  open({drill("one", "a")});
  type("x");
  session->retry();
  EXPECT_EQ(session->phase(), SessionPhase::Practice);
  EXPECT_FALSE(session->result());
  EXPECT_FALSE(session->pressedCode());
  type("a");
  ASSERT_EQ(results.size(), 2);
  // The second result counts its own run only; with the earlier x included it would be 50 percent.
  EXPECT_EQ(results[1].accuracy, 100);
  EXPECT_EQ(attempts(results[1].keyStats, "a"), 1);
}

// A capital is hinted as its key plus Shift, so "S" gives code s with shift set. The wrong x at
// the last place moves the cursor to the end all the same, and then no next key is left to hint.
TEST_F(ExerciseSessionTest, TheHintFollowsTheCursorAndIsNoneAtTheEndOfTheText) {
  open({drill("one", "aS")});
  EXPECT_EQ(session->hint()->code, "a");
  type("a");
  EXPECT_EQ(session->hint()->code, "s");
  EXPECT_TRUE(session->hint()->shift);
  type("x");
  EXPECT_EQ(session->phase(), SessionPhase::Result);
  EXPECT_FALSE(session->hint());
  // Asking the function directly shows that the finished text itself yields no hint, apart from
  // the session's phase.
  EXPECT_FALSE(nextKeyHint(session->typing(), session->layout()));
}

// Exploring: what one window key-down does.
struct ExploreCase {
  const char* name;
  KeyEvent event;
  FocusPlace focus = FocusPlace::OwnInput;
  // Expected return value of windowKeyDown(). It does not follow from exploredKey: a held key is
  // swallowed but explores nothing.
  bool suppressed;
  std::optional<QString> exploredKey;
  // Keys recorded with the "other:" prefix are explored and counted, yet light no key, so this is
  // empty while exploredKey is set.
  std::optional<QString> flashed;
  std::optional<Finger> hintFinger;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ExploreCase. Without it a failure would print the raw bytes of the case.
void PrintTo(const ExploreCase& c, std::ostream* out) {
  *out << c.name;
}

class ExploreKeyTest : public ExerciseSessionTest,
                       public ::testing::WithParamInterface<ExploreCase> {};

// The count and the key sound are derived from exploredKey: an explored key counts once and sounds
// once, and any other key does neither. No feedback is expected in either case, as exploring has
// no right or wrong key.
TEST_P(ExploreKeyTest, OneKeyDown) {
  const ExploreCase& c = GetParam();
  open({explore(), drill("one", "a")});
  EXPECT_EQ(windowKey(c.event, c.focus), c.suppressed);
  EXPECT_EQ(session->exploredKey(), c.exploredKey);
  EXPECT_EQ(session->exploreCount(), c.exploredKey ? 1 : 0);
  EXPECT_EQ(session->pressedCode(), c.flashed);
  EXPECT_FALSE(session->pressFeedback());
  // While exploring, the hint shows the finger for the key just pressed and not for a next key.
  // Wrapping the finger in an optional lets a missing hint match a missing expectation.
  const std::optional<keyboard::KeyTarget> hint = session->hint();
  EXPECT_EQ(hint ? std::optional<Finger>(hint->finger) : std::nullopt, c.hintFinger);
  EXPECT_EQ(events, c.exploredKey ? QStringList{"keyPress"} : QStringList{});
}

// Takes the event by value, so the caller's original stays a first press and can be reused.
KeyEvent held(KeyEvent event) {
  event.repeat = true;
  return event;
}
KeyEvent withCtrl(KeyEvent event) {
  event.ctrl = true;
  return event;
}
KeyEvent composing(KeyEvent event) {
  event.composing = true;
  return event;
}
// A key-down that explores nothing, perhaps swallowed all the same.
ExploreCase unexplored(const char* name, const KeyEvent& event,
                       FocusPlace focus = FocusPlace::OwnInput, bool suppressed = false) {
  return {name, event, focus, suppressed, std::nullopt, std::nullopt, std::nullopt};
}

// The rows mark the limits of exploring. Both Shift keys report the same key name, so only the
// code tells left from right. On a button, Space and Enter are left alone because they press it,
// while a letter is still explored. Escape, Tab, shortcuts and composition pass through
// unsuppressed. The names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Explore, ExploreKeyTest,
    ::testing::Values(ExploreCase{"Letter", key("j", "KeyJ"), FocusPlace::OwnInput, true, "j", "j",
                                  Finger::RightIndex},
                      ExploreCase{"CurlyQuoteAsItsPlainForm", key("\u2019", "Quote"),
                                  FocusPlace::Window, true, "'", "'", Finger::RightPinky},
                      ExploreCase{"LeftShift", key("Shift", "ShiftLeft"), FocusPlace::OwnInput,
                                  true, "ShiftLeft", "ShiftLeft", Finger::LeftPinky},
                      ExploreCase{"RightShift", key("Shift", "ShiftRight"), FocusPlace::OwnInput,
                                  true, "ShiftRight", "ShiftRight", Finger::RightPinky},
                      ExploreCase{"DeadKey", key("Dead", "BracketLeft"), FocusPlace::OwnInput, true,
                                  "other:Dead", std::nullopt, std::nullopt},
                      ExploreCase{"ArrowIsAnOtherKey", key("ArrowLeft", "ArrowLeft"),
                                  FocusPlace::OwnInput, true, "other:ArrowLeft", std::nullopt,
                                  std::nullopt},
                      ExploreCase{"LetterOnAButton", key("j", "KeyJ"), FocusPlace::Button, true,
                                  "j", "j", Finger::RightIndex},
                      unexplored("Escape", key("Escape", "Escape")),
                      unexplored("Tab", key("Tab", "Tab")),
                      unexplored("Unidentified", key("Unidentified")),
                      unexplored("Composition", composing(key("Process", "KeyA"))),
                      unexplored("Shortcut", withCtrl(key("c", "KeyC"))),
                      unexplored("HeldKeyIsSwallowedButNotCounted", held(key("j", "KeyJ")),
                                 FocusPlace::OwnInput, true),
                      unexplored("TypingInAnotherField", key("j", "KeyJ"), FocusPlace::TextField),
                      unexplored("SpaceOnAButton", key(" ", "Space"), FocusPlace::Button),
                      unexplored("EnterOnAButton", key("Enter", "Enter"), FocusPlace::Button)),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one j through both input paths. The repeats leave the count at 1, and neither keyDown()
// nor beforeInput() on the driver adds to it while exploring.
TEST_F(ExerciseSessionTest, AHeldKeyDoesNotPopAgainAndTypingDoesNotReachTheText) {
  open({explore(), drill("one", "a")});
  KeyEvent j = key("j", "KeyJ");
  windowKey(j);
  windowKey(held(j));
  windowKey(held(j));
  EXPECT_EQ(session->exploreCount(), 1);
  EXPECT_FALSE(session->driver().keyDown(j));  // the typing path is closed while exploring
  session->driver().beforeInput(input::kInsertText, QStringLiteral("j"));
  EXPECT_EQ(session->exploreCount(), 1);

  // A dead key has no finger to show, so the hint left by the j goes away, but the press still
  // counts.
  windowKey(key("Dead", "BracketLeft"));
  EXPECT_FALSE(session->hint());
  EXPECT_EQ(session->exploreCount(), 2);

  // Finishing moves on to the drill and swaps the two paths: the window no longer explores, and
  // the driver now types. The j is wrong for "a" but is still one keystroke.
  session->finishExplore();
  EXPECT_FALSE(session->exploredKey());
  EXPECT_FALSE(windowKey(j));  // nothing is explored once the text is shown
  EXPECT_TRUE(session->driver().keyDown(j));
  EXPECT_EQ(session->keystrokes(), 1);
}

// Both ways in, the window key-down and the direct explorePress(), are refused during the intro,
// and the direct one works after start().
TEST_F(ExerciseSessionTest, NothingIsTypedOrExploredBeforeTheStart) {
  open({explore(), drill("one", "a")}, std::nullopt, {QStringLiteral("Rest your fingers.")});
  EXPECT_FALSE(windowKey(key("j", "KeyJ")));
  EXPECT_FALSE(session->explorePress(QStringLiteral("j"), QStringLiteral("KeyJ")));
  session->start();
  EXPECT_TRUE(session->explorePress(QStringLiteral("j"), QStringLiteral("KeyJ")));
}

}  // namespace
}  // namespace keystrel::course
