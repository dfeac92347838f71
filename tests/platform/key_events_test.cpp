/*
 * Tests how Qt key and input method events become the program's own key events and text inputs. A
 * table of key presses goes through toKeyEvent and textInputOf, and each row says which key
 * results, whether it counts as a shortcut and whether it types text. Separate tests cover the
 * physical side of modifier keys, auto-repeat and committed text.
 */
#include "platform/key_events.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include "input/key_conversion.h"

namespace keystrel::platform {
namespace {

// The text is given apart from the key, because Qt reports both and they can disagree, as with
// Ctrl held down. The scan code is the native one and matters only for telling physical keys
// apart.
QKeyEvent press(int key, Qt::KeyboardModifiers modifiers, const char* text, quint32 scanCode = 0) {
  return QKeyEvent(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, QString::fromUtf8(text));
}

struct QtKeyCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  const char* text;
  const char* expectedKey;
  bool shortcut;
  bool insertsText;
  // The key system is data and not taken from the build, so the Windows rows run on other systems
  // as well.
  KeySystem system = KeySystem::Unix;
};

// GoogleTest finds this by argument lookup and prints the row's name in place of its raw bytes.
void PrintTo(const QtKeyCase& c, std::ostream* out) {
  *out << c.name;
}

class QtKeyTest : public ::testing::TestWithParam<QtKeyCase> {};

TEST_P(QtKeyTest, BecomesTheKeyEventTheRulesRead) {
  const QtKeyCase& c = GetParam();
  const QKeyEvent event = press(c.key, c.modifiers, c.text);
  const input::KeyEvent converted = toKeyEvent(event, false, c.system);
  EXPECT_EQ(converted.key, QString::fromUtf8(c.expectedKey));
  EXPECT_EQ(input::isShortcut(converted), c.shortcut);
  // Asked separately from the shortcut, since a key may be neither: Tab and a dead key are no
  // shortcuts and insert no text.
  EXPECT_EQ(textInputOf(event, c.system).has_value(), c.insertsText);
}

// Rows come in pairs that differ in one thing. Ctrl+Alt+1 with text is typing on Windows but a
// shortcut on Unix, and Alt+F is a shortcut while Alt with a full stop types. The names become
// part of the test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Conversion, QtKeyTest,
    ::testing::Values(
        QtKeyCase{"Letter", Qt::Key_A, Qt::NoModifier, "a", "a", false, true},
        QtKeyCase{"ShiftLetter", Qt::Key_A, Qt::ShiftModifier, "A", "A", false, true},
        QtKeyCase{"CtrlCGivesTheLetterNotTheControlCode", Qt::Key_C, Qt::ControlModifier, "\x03",
                  "c", true, false},
        QtKeyCase{"AltF", Qt::Key_F, Qt::AltModifier, "f", "f", true, false},
        QtKeyCase{"MetaR", Qt::Key_R, Qt::MetaModifier, "r", "r", true, false},
        QtKeyCase{"AltPunctuation", Qt::Key_Period, Qt::AltModifier, ".", ".", false, true},
        // Windows reports AltGr as Ctrl+Alt with the character as text.
        QtKeyCase{"WindowsCtrlAltWithTextIsAltGraph", Qt::Key_At,
                  Qt::ControlModifier | Qt::AltModifier, "@", "@", false, true, KeySystem::Windows},
        QtKeyCase{"WindowsCtrlAltDigitIsAltGraph", Qt::Key_1, Qt::ControlModifier | Qt::AltModifier,
                  "1", "1", false, true, KeySystem::Windows},
        QtKeyCase{"WindowsCtrlAltWithoutTextIsAShortcut", Qt::Key_Q,
                  Qt::ControlModifier | Qt::AltModifier, "", "q", true, false, KeySystem::Windows},
        // On X11 and Wayland AltGr never carries Ctrl or Alt: Ctrl+Alt is always a shortcut.
        QtKeyCase{"UnixCtrlAltDigitIsAShortcut", Qt::Key_1, Qt::ControlModifier | Qt::AltModifier,
                  "1", "1", true, false},
        QtKeyCase{"UnixCtrlAltSemicolonIsAShortcut", Qt::Key_Semicolon,
                  Qt::ControlModifier | Qt::AltModifier, ";", ";", true, false},
        QtKeyCase{"UnixAltGraphKeyIsTyping", Qt::Key_At, Qt::GroupSwitchModifier, "@", "@", false,
                  true},
        QtKeyCase{"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", "Backspace", false, false},
        QtKeyCase{"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", "Tab", false, false},
        QtKeyCase{"Enter", Qt::Key_Return, Qt::NoModifier, "\r", "Enter", false, false},
        QtKeyCase{"DeadKey", Qt::Key_Dead_Circumflex, Qt::NoModifier, "", "Dead", false, false},
        QtKeyCase{"ComposedLetter", Qt::Key_Eacute, Qt::NoModifier, "é", "é", false, true},
        QtKeyCase{"ShiftAlone", Qt::Key_Shift, Qt::ShiftModifier, "", "Shift", false, false},
        QtKeyCase{"ArrowKey", Qt::Key_Left, Qt::NoModifier, "", "ArrowLeft", false, false}),
    [](const ::testing::TestParamInfo<QtKeyCase>& info) { return info.param.name; });

TEST(KeyEvents, ModifierKeysCarryTheirPhysicalSide) {
#if !defined(Q_OS_WIN)
  const std::pair<quint32, const char*> cases[] = {
      {50, "ShiftLeft"},   {62, "ShiftRight"},    {108, "AltRight"}, {64, "AltLeft"},
      {37, "ControlLeft"}, {105, "ControlRight"}, {133, "MetaLeft"}, {38, ""},
  };
  for (const auto& [scanCode, code] : cases) {
    // The key is Shift in each round and only the scan code changes, so the side must come from
    // the scan code: 50 gives ShiftLeft, 108 gives AltRight, and 38, which is no modifier, gives
    // an empty code.
    EXPECT_EQ(toKeyEvent(press(Qt::Key_Shift, Qt::NoModifier, "", scanCode)).code,
              QString::fromUtf8(code));
  }
#endif
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), true);
  EXPECT_TRUE(toKeyEvent(repeat).repeat);
}

TEST(KeyEvents, InputMethodTextArrivesOnCommitOnly) {
  // Text still being composed is only a preview. Taking it as input would type the accent once by
  // itself and again within the finished letter.
  QInputMethodEvent composing(QStringLiteral("^"), {});
  EXPECT_FALSE(textInputOf(composing).has_value());

  QInputMethodEvent committed;
  committed.setCommitString(QStringLiteral("ê"));
  EXPECT_EQ(textInputOf(committed), (TextInput{input::kInsertText, QStringLiteral("ê")}));

  QInputMethodEvent deletion;
  // Replaces one character, starting one before the cursor, with nothing. That is how an input
  // method deletes backwards, so an empty commit is not always without effect.
  deletion.setCommitString(QString(), -1, 1);
  EXPECT_EQ(textInputOf(deletion), (TextInput{input::kDeleteContentBackward, QString()}));
}

}  // namespace
}  // namespace keystrel::platform
