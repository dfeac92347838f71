/*
 * Runs keystrokes through the typing functions, which take a state and return a new one, and
 * compares the resulting marks, counters and status. A table covers short runs from a fresh state,
 * and single tests cover outcomes, finishing and extending the text. The last test checks after
 * each key of a longer run that the counters still agree with each other. Reaching the end of the
 * text and being Finished are separate things here: only finishTyping sets that status.
 */
#include <vector>

#include <QStringList>

#include <gtest/gtest.h>

#include "input/typing_state.h"

namespace keystrel::typing {
namespace {

// A keystroke in a table: a typed character, or "\b" for Backspace.
input::TypingState typeAll(input::TypingState state, const QStringList& keys,
                           std::vector<std::optional<input::Outcome>>* outcomes = nullptr) {
  // Each step replaces the local copy of the state, so the caller's stays as it was. Backspace
  // adds no outcome, which means that outcomes has one entry for each character key and not for
  // each item in keys.
  for (const QString& key : keys) {
    if (key == QLatin1String("\b")) {
      state = input::applyBackspace(state);
      continue;
    }
    input::TypingStep step = input::typeCharacter(state, key);
    if (outcomes) outcomes->push_back(step.outcome);
    state = step.state;
  }
  return state;
}

struct KeystrokeCase {
  const char* name;
  QString text;
  QStringList keys;
  input::TypingStatus status;
  // One mark for each character of the text: "c" for correct, "x" for wrong and "." for not yet
  // typed.
  QString marks;
  // keystrokes and errors are running totals that Backspace does not lower. correct and incorrect
  // count the marks standing at the end and add up to cursor.
  int cursor, keystrokes, errors, correct, incorrect;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const KeystrokeCase& c, std::ostream* out) {
  *out << c.name;
}

class KeystrokeTest : public ::testing::TestWithParam<KeystrokeCase> {};

TEST_P(KeystrokeTest, EndsInTheExpectedState) {
  const KeystrokeCase& c = GetParam();
  const input::TypingState state = typeAll(input::createTypingState(c.text), c.keys);
  EXPECT_EQ(state.status, c.status);
  EXPECT_EQ(state.progress.statusString, c.marks);
  EXPECT_EQ(state.progress.cursor, c.cursor);
  EXPECT_EQ(state.progress.keystrokes, c.keystrokes);
  EXPECT_EQ(state.progress.errors, c.errors);
  EXPECT_EQ(state.progress.correct, c.correct);
  EXPECT_EQ(state.progress.incorrect, c.incorrect);
  EXPECT_EQ(state.text, c.text);
}

const QString kBs = QStringLiteral("\b");

// The names become test names, so they must be unique and hold only letters, digits and
// underscores. In ErrorsSurviveCorrection, x and y are wrong, two Backspaces clear them, and a and
// b are right: 4 keystrokes and 2 errors remain, with 2 correct and 0 incorrect. Normalising works
// on the typed key and not on the text, hence the two apostrophe cases with opposite results. The
// last case types a character of two UTF-16 units, which counts as one keystroke and moves the
// cursor by one.
INSTANTIATE_TEST_SUITE_P(
    Engine, KeystrokeTest,
    ::testing::Values(
        KeystrokeCase{
            "WrongKeyFirst", "cat", {"x"}, input::TypingStatus::Running, "x..", 1, 1, 1, 0, 1},
        KeystrokeCase{"WrongBackspaceRight",
                      "cat",
                      {"x", kBs, "c"},
                      input::TypingStatus::Running,
                      "c..",
                      1,
                      2,
                      1,
                      1,
                      0},
        KeystrokeCase{"BackspaceOnFreshStateStaysIdle",
                      "cat",
                      {kBs},
                      input::TypingStatus::Idle,
                      "...",
                      0,
                      0,
                      0,
                      0,
                      0},
        KeystrokeCase{"BackspaceErasesOneCorrect",
                      "cat",
                      {"c", "a", kBs},
                      input::TypingStatus::Running,
                      "c..",
                      1,
                      2,
                      0,
                      1,
                      0},
        KeystrokeCase{
            "CaseMatters", "Cat", {"c"}, input::TypingStatus::Running, "x..", 1, 1, 1, 0, 1},
        KeystrokeCase{"CurlyApostropheTypedMatchesPlain",
                      "it's",
                      {"i", "t", "\u2019"},
                      input::TypingStatus::Running,
                      "ccc.",
                      3,
                      3,
                      0,
                      3,
                      0},
        KeystrokeCase{"PlainApostropheDoesNotMatchCurlyText",
                      "it\u2019s",
                      {"i", "t", "'"},
                      input::TypingStatus::Running,
                      "ccx.",
                      3,
                      3,
                      1,
                      2,
                      1},
        KeystrokeCase{"DashesQuotesAndEllipsisNormalise",
                      "-\"\".",
                      {"\u2014", "\u201C", "\u201D", "\u2026"},
                      input::TypingStatus::Running,
                      "cccc",
                      4,
                      4,
                      0,
                      4,
                      0},
        KeystrokeCase{"TypingPastTheEndIsIgnored",
                      "ab",
                      {"a", "b", "c", "d"},
                      input::TypingStatus::Running,
                      "cc",
                      2,
                      2,
                      0,
                      2,
                      0},
        KeystrokeCase{"EmptyTextIgnoresEverything",
                      "",
                      {"a", kBs},
                      input::TypingStatus::Idle,
                      "",
                      0,
                      0,
                      0,
                      0,
                      0},
        KeystrokeCase{"ErrorsSurviveCorrection",
                      "ab",
                      {"x", "y", kBs, kBs, "a", "b"},
                      input::TypingStatus::Running,
                      "cc",
                      2,
                      4,
                      2,
                      2,
                      0},
        KeystrokeCase{"CharacterOutsideTheBasicPlaneIsWrong",
                      "ab",
                      {"\U0001F600"},
                      input::TypingStatus::Running,
                      "x.",
                      1,
                      1,
                      1,
                      0,
                      1}),
    [](const ::testing::TestParamInfo<KeystrokeCase>& info) { return info.param.name; });

TEST(Engine, OutcomesAndCompletion) {
  std::vector<std::optional<input::Outcome>> outcomes;
  const input::TypingState done =
      typeAll(input::createTypingState(QStringLiteral("ab")), {"a", "x", "z"}, &outcomes);
  // Checked first because the lines below index the vector.
  ASSERT_EQ(outcomes.size(), 3u);
  EXPECT_EQ(outcomes[0], input::Outcome::Correct);
  EXPECT_EQ(outcomes[1], input::Outcome::Wrong);
  EXPECT_EQ(outcomes[2], std::nullopt);  // at the end: ignored
  // Complete although the second character is wrong: what counts is that the cursor has reached
  // the end.
  EXPECT_TRUE(input::isComplete(done));
  // An empty text has its cursor at the end from the start, yet must not count as complete.
  EXPECT_FALSE(input::isComplete(input::createTypingState(QString())));
  EXPECT_FALSE(input::isComplete(input::createTypingState(QStringLiteral("ab"))));
}

TEST(Engine, FinishingClosesOnlyARunningState) {
  const input::TypingState idle = input::createTypingState(QStringLiteral("abc"));
  // Nothing was typed, so there is no run to close and the state stays Idle.
  EXPECT_EQ(input::finishTyping(idle).status, input::TypingStatus::Idle);

  const input::TypingState finished =
      input::finishTyping(input::typeCharacter(idle, QStringLiteral("a")).state);
  EXPECT_EQ(finished.status, input::TypingStatus::Finished);
  // Finishing twice changes nothing, so a caller may do it again without harm to the result.
  EXPECT_EQ(input::finishTyping(finished), finished);

  // A finished state takes no more typing and no backspace.
  const input::TypingStep after = input::typeCharacter(finished, QStringLiteral("b"));
  EXPECT_EQ(after.state, finished);
  // No outcome at all, as opposed to Wrong, tells the caller that the key was ignored.
  EXPECT_FALSE(after.outcome.has_value());
  EXPECT_EQ(input::applyBackspace(finished), finished);
}

TEST(Engine, ExtendTextOnlyAppends) {
  const input::TypingState typed =
      input::typeCharacter(input::createTypingState(QStringLiteral("ab")), QStringLiteral("x"))
          .state;

  // The second argument is the whole new text, not the part to add. The mark, cursor and error
  // already there are kept, and the two new characters get dots.
  const input::TypingState extended = input::extendText(typed, QStringLiteral("abcd"));
  EXPECT_EQ(extended.text, QStringLiteral("abcd"));
  EXPECT_EQ(extended.progress.statusString, QStringLiteral("x..."));
  EXPECT_EQ(extended.progress.cursor, 1);
  EXPECT_EQ(extended.progress.errors, 1);
  EXPECT_EQ(extended.status, input::TypingStatus::Running);

  // The new text must be longer and begin with the old one. "ab" adds nothing, "a" and "" are
  // shorter, and "Abcd" differs in case. "xbcd" begins with what was typed, but the comparison is
  // with the text "ab". A refusal returns the state unchanged.
  for (const char* refused : {"ab", "a", "xbcd", "", "Abcd"}) {
    EXPECT_EQ(input::extendText(typed, QString::fromUtf8(refused)), typed) << refused;
  }
}

TEST(Engine, InvariantsHoldThroughAMixedRun) {
  input::TypingState state = input::createTypingState(QStringLiteral("the quick brown fox"));
  // The w is wrong and erased once; then k and c are typed in the wrong order and both erased.
  // That makes 18 character keys less 3 Backspaces, so the cursor ends at 15, after "the quick
  // brown".
  const QString keys = QStringLiteral("thw\be quikc\b\bck brown");
  for (const QChar key : keys) {
    state = key == QLatin1Char('\b') ? input::applyBackspace(state)
                                     : input::typeCharacter(state, QString(key)).state;
    const input::TypingProgress& p = state.progress;
    // Checked inside the loop, so a failure stops at the first key that breaks a rule.
    ASSERT_EQ(p.correct + p.incorrect, p.cursor);
    // Erasing a wrong character lowers incorrect but not errors, so the two may drift apart in
    // this direction only.
    ASSERT_GE(p.errors, p.incorrect);
    ASSERT_GE(p.keystrokes, p.cursor);
    ASSERT_EQ(p.statusString.size(), state.text.size());
    // From the cursor on there must be nothing but dots, which fails if Backspace moves the cursor
    // without clearing the mark.
    ASSERT_EQ(p.statusString.mid(p.cursor),
              QString(state.text.size() - p.cursor, QLatin1Char('.')));
  }
  // All three mistakes were corrected, so no "x" is left in the part typed.
  EXPECT_EQ(state.progress.statusString.left(15), QStringLiteral("ccccccccccccccc"));
}

}  // namespace
}  // namespace keystrel::typing
