/*
 * Tests the two routes by which typing arrives, key events and inserted text, and the driver that
 * joins them. A table checks how single key events are sorted into shortcuts, typing actions and
 * keys that do nothing. The driver tests then play out sequences of keyDown, beforeInput and
 * keyUp, in that order, as one key press can be reported on both routes and must be applied once.
 * What the driver applies is recorded through its callbacks.
 */
#include <vector>

#include <gtest/gtest.h>

#include "input/key_conversion.h"
#include "input/typing_input_driver.h"

namespace keystrel::typing {
namespace {

// Takes either the character a key gives or a key name such as "Backspace", and leaves the
// modifiers for the helpers below to set.
input::KeyEvent key(const char* name) {
  input::KeyEvent event;
  event.key = QString::fromUtf8(name);
  return event;
}
input::KeyEvent withCtrl(input::KeyEvent e) {
  e.ctrl = true;
  return e;
}
input::KeyEvent withAlt(input::KeyEvent e) {
  e.alt = true;
  return e;
}
input::KeyEvent withMeta(input::KeyEvent e) {
  e.meta = true;
  return e;
}
input::KeyEvent withShift(input::KeyEvent e) {
  e.shift = true;
  return e;
}
// Sets Ctrl and Alt as well, as Windows reports AltGr as the two together. The cases built on it
// therefore show that altGraph outweighs the rules for those modifiers.
input::KeyEvent withAltGraph(input::KeyEvent e) {
  e.altGraph = true;
  e.ctrl = true;
  e.alt = true;
  return e;
}

struct ConversionCase {
  const char* name;
  input::KeyEvent event;
  bool shortcut;
  // Empty for shortcuts, but also for keys such as Tab that are neither a shortcut nor typing, so
  // both fields need checking.
  std::optional<input::TypingAction> action;
};

void PrintTo(const ConversionCase& c, std::ostream* out) {
  *out << c.name;
}

class KeyConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(KeyConversionTest, FiltersShortcutsAndConvertsTheRest) {
  const ConversionCase& c = GetParam();
  EXPECT_EQ(input::isShortcut(c.event), c.shortcut);
  EXPECT_EQ(input::keyToAction(c.event), c.action);
}

const std::optional<input::TypingAction> kNone;
input::TypingAction typed(const char* character) {
  return input::TypingAction::typed(QString::fromUtf8(character));
}

// Alt with a plain letter, digit, space or named key is a shortcut, but with "@" or "é" it is
// typing, since some layouts reach such characters through Alt. Ctrl with Alt is a shortcut unless
// altGraph is set, and Meta makes a shortcut even then. The emoji takes two UTF-16 units, so the
// key route gives no action for it and it has to arrive as inserted text.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyConversionTest,
    ::testing::Values(
        ConversionCase{"PlainLetter", key("a"), false, typed("a")},
        ConversionCase{"ShiftLetterIsTheCapital", withShift(key("A")), false, typed("A")},
        ConversionCase{"Space", key(" "), false, typed(" ")},
        ConversionCase{"CtrlC", withCtrl(key("c")), true, kNone},
        ConversionCase{"AltF", withAlt(key("f")), true, kNone},
        ConversionCase{"AltCapitalF", withAlt(key("F")), true, kNone},
        ConversionCase{"AltDigit", withAlt(key("4")), true, kNone},
        ConversionCase{"AltSpace", withAlt(key(" ")), true, kNone},
        ConversionCase{"AltArrowKey", withAlt(key("ArrowLeft")), true, kNone},
        ConversionCase{"AltPunctuationIsTyping", withAlt(key("@")), false, typed("@")},
        ConversionCase{"AltAccentedLetterIsTyping", withAlt(key("é")), false, typed("é")},
        ConversionCase{"CtrlAltLetterIsAShortcut", withAlt(withCtrl(key("q"))), true, kNone},
        ConversionCase{"MetaR", withMeta(key("r")), true, kNone},
        ConversionCase{"MetaEvenWithAltGraph", withMeta(withAltGraph(key("@"))), true, kNone},
        ConversionCase{"AltGraphCharacterIsTyping", withAltGraph(key("@")), false, typed("@")},
        ConversionCase{"AltGraphLetterIsTyping", withAltGraph(key("q")), false, typed("q")},
        ConversionCase{"Tab", key("Tab"), false, kNone},
        ConversionCase{"Backspace", key("Backspace"), false, input::TypingAction::backspace()},
        ConversionCase{"CtrlBackspaceIsIgnored", withCtrl(key("Backspace")), true, kNone},
        ConversionCase{"Enter", key("Enter"), false, kNone},
        ConversionCase{"ShiftAlone", withShift(key("Shift")), false, kNone},
        ConversionCase{"DeadKey", key("Dead"), false, kNone},
        ConversionCase{"F5", key("F5"), false, kNone},
        ConversionCase{"SurrogatePairGoesByText", key("\U0001F600"), false, kNone}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return info.param.name; });

TEST(TextInput, ConvertsInsertionsAndDeletion) {
  EXPECT_EQ(input::inputToActions(input::kDeleteContentBackward, QString()),
            QList<input::TypingAction>{input::TypingAction::backspace()});
  EXPECT_EQ(input::inputToActions(input::kInsertText, QStringLiteral("é")),
            QList<input::TypingAction>{typed("é")});
  // Text is split by code point: these four UTF-16 units make three actions, with the surrogate
  // pair kept whole.
  EXPECT_EQ(input::inputToActions(input::kInsertText, QString::fromUtf8("a\U0001F600b")),
            (QList<input::TypingAction>{typed("a"), typed("\U0001F600"), typed("b")}));
  EXPECT_TRUE(input::inputToActions(input::kInsertText, QString()).isEmpty());
  // Other input types are ignored, here an unfinished composition.
  EXPECT_TRUE(input::inputToActions(QStringLiteral("insertCompositionText"), QString()).isEmpty());
}

// Records what the driver applies.
struct DriverFixture {
  std::vector<input::TypingAction> applied;
  bool over = false;
  // Both callbacks hold the address of this fixture, so it must not be copied or moved. The driver
  // is declared last so that the members they use are built before it and destroyed after it. As
  // over is read through the callback, a test can change it midway.
  input::TypingInputDriver driver{[this](const input::TypingAction& a) { applied.push_back(a); },
                                  [this] { return over; }};
};

TEST(InputDriver, AKeyReportedOnBothPathsIsAppliedOnce) {
  DriverFixture f;
  EXPECT_TRUE(f.driver.keyDown(key("a")));
  // keyDown has already applied the letter, so this second report of it must be dropped.
  f.driver.beforeInput(input::kInsertText, QStringLiteral("a"));
  f.driver.keyUp();
  ASSERT_EQ(f.applied.size(), 1u);
  EXPECT_EQ(f.applied[0], typed("a"));
}

TEST(InputDriver, DeadKeyThenLetterArrivesOnceAsTheAccentedLetter) {
  DriverFixture f;
  // False means that nothing was applied, which leaves the way open for the text that follows.
  EXPECT_FALSE(f.driver.keyDown(key("Dead")));
  f.driver.keyUp();
  // The letter's own key-down reports "Process" or the like; the composed text follows.
  EXPECT_FALSE(f.driver.keyDown(key("Unidentified")));
  // Applied because neither key-down was handled.
  f.driver.beforeInput(input::kInsertText, QStringLiteral("é"));
  f.driver.keyUp();
  ASSERT_EQ(f.applied.size(), 1u);
  EXPECT_EQ(f.applied[0], typed("é"));
}

TEST(InputDriver, ShortcutsAndFinishedSessionsApplyNothingAtKeyDown) {
  DriverFixture f;
  EXPECT_FALSE(f.driver.keyDown(withCtrl(key("c"))));
  f.over = true;
  // A plain letter that would be applied in a running session is refused once over is true.
  EXPECT_FALSE(f.driver.keyDown(key("a")));
  EXPECT_TRUE(f.applied.empty());
}

TEST(InputDriver, KeyUpClearsTheHandledFlag) {
  DriverFixture f;
  f.driver.keyDown(key("a"));
  f.driver.keyUp();
  // Input-method text with no key-down of its own is applied.
  f.driver.beforeInput(input::kInsertText, QStringLiteral("b"));
  // If keyUp left the flag set, the "b" would be taken for a second report of the "a" and lost.
  ASSERT_EQ(f.applied.size(), 2u);
  EXPECT_EQ(f.applied[1], typed("b"));
}

}  // namespace
}  // namespace keystrel::typing
