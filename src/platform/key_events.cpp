/*
 * Translates Qt key and input-method events into the program's own key events and text inputs.
 * toKeyEvent picks the key name in steps, from a fixed name, the typed text or the key code, and
 * looks up the physical code apart from that. The key form of textInputOf runs toKeyEvent itself
 * to leave out shortcuts, while the input-method form works from the commit, preedit and
 * replacement alone. Nothing is kept between calls.
 */
#include "platform/key_events.h"

#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "input/key_conversion.h"

namespace keystrel::platform {
namespace {

// Variants share a name, as Return and Enter do; left and right are told apart by the physical
// code instead. Empty means the key has no fixed name and the caller must look further.
QString namedKey(int key) {
  static const QHash<int, QString> kNames{
      {Qt::Key_Backspace, QStringLiteral("Backspace")},
      {Qt::Key_Tab, QStringLiteral("Tab")},
      {Qt::Key_Backtab, QStringLiteral("Tab")},
      {Qt::Key_Return, QStringLiteral("Enter")},
      {Qt::Key_Enter, QStringLiteral("Enter")},
      {Qt::Key_Escape, QStringLiteral("Escape")},
      {Qt::Key_Delete, QStringLiteral("Delete")},
      {Qt::Key_Insert, QStringLiteral("Insert")},
      {Qt::Key_Home, QStringLiteral("Home")},
      {Qt::Key_End, QStringLiteral("End")},
      {Qt::Key_PageUp, QStringLiteral("PageUp")},
      {Qt::Key_PageDown, QStringLiteral("PageDown")},
      {Qt::Key_Left, QStringLiteral("ArrowLeft")},
      {Qt::Key_Right, QStringLiteral("ArrowRight")},
      {Qt::Key_Up, QStringLiteral("ArrowUp")},
      {Qt::Key_Down, QStringLiteral("ArrowDown")},
      {Qt::Key_Shift, QStringLiteral("Shift")},
      {Qt::Key_Control, QStringLiteral("Control")},
      {Qt::Key_Alt, QStringLiteral("Alt")},
      {Qt::Key_AltGr, QStringLiteral("AltGraph")},
      {Qt::Key_Meta, QStringLiteral("Meta")},
      {Qt::Key_Super_L, QStringLiteral("Meta")},
      {Qt::Key_Super_R, QStringLiteral("Meta")},
      {Qt::Key_CapsLock, QStringLiteral("CapsLock")},
      {Qt::Key_NumLock, QStringLiteral("NumLock")},
      {Qt::Key_ScrollLock, QStringLiteral("ScrollLock")},
      {Qt::Key_Menu, QStringLiteral("ContextMenu")},
      {Qt::Key_Print, QStringLiteral("PrintScreen")},
      {Qt::Key_Pause, QStringLiteral("Pause")},
      {Qt::Key_Multi_key, QStringLiteral("Compose")},
      {Qt::Key_Mode_switch, QStringLiteral("ModeChange")},
  };
  if (const auto it = kNames.constFind(key); it != kNames.cend()) return *it;
  // The function keys are consecutive values: Key_F5 is Key_F1 + 4, which gives F5.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
    return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
  if (key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay)
    return QStringLiteral("Dead");
  return {};
}

// One control character anywhere rejects the whole text. Surrogate halves belong to another
// category, so a character outside the basic plane passes.
bool isPrintableText(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Control || c == QChar(0x7f)) return false;
  }
  return true;
}

// One code point, which may take two UTF-16 units.
bool isOneCodePoint(const QString& text) {
  return text.size() == 1 ||
         (text.size() == 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate());
}

// With Ctrl held the system gives a control character as text; the key itself still
// names a printable character, in the case Shift gives it.
QString characterOfKeyCode(int key, bool shift) {
  // From 0x20 to 0xff Qt's key values match Latin-1, with letters in upper case: Ctrl+A arrives as
  // 0x41 and becomes "a", or "A" with Shift.
  if (key < 0x20 || key > 0xff) return {};
  QChar c(static_cast<char16_t>(key));
  if (c.isLetter() && !shift) c = c.toLower();
  return QString(c);
}

}  // namespace

// Windows tells a right-hand Control from the left by the extended mark, 0x11D against 0x1D. On
// X11 left Shift is evdev code 42, so 42 + 8 = 50.
QString physicalCodeOf(quint32 nativeScanCode) {
#if defined(Q_OS_WIN)
  // Set 1 scan codes, with 0x100 marking the extended keys.
  static const QHash<quint32, QString> kCodes{
      {0x2A, QStringLiteral("ShiftLeft")},   {0x36, QStringLiteral("ShiftRight")},
      {0x1D, QStringLiteral("ControlLeft")}, {0x11D, QStringLiteral("ControlRight")},
      {0x38, QStringLiteral("AltLeft")},     {0x138, QStringLiteral("AltRight")},
      {0x15B, QStringLiteral("MetaLeft")},   {0x15C, QStringLiteral("MetaRight")},
      {0x3A, QStringLiteral("CapsLock")},    {0x0E, QStringLiteral("Backspace")},
      {0x0F, QStringLiteral("Tab")},         {0x1C, QStringLiteral("Enter")},
      {0x39, QStringLiteral("Space")},       {0x01, QStringLiteral("Escape")},
  };
#else
  // X11 key codes: the evdev code plus 8.
  static const QHash<quint32, QString> kCodes{
      {50, QStringLiteral("ShiftLeft")},   {62, QStringLiteral("ShiftRight")},
      {37, QStringLiteral("ControlLeft")}, {105, QStringLiteral("ControlRight")},
      {64, QStringLiteral("AltLeft")},     {108, QStringLiteral("AltRight")},
      {133, QStringLiteral("MetaLeft")},   {134, QStringLiteral("MetaRight")},
      {66, QStringLiteral("CapsLock")},    {22, QStringLiteral("Backspace")},
      {23, QStringLiteral("Tab")},         {36, QStringLiteral("Enter")},
      {65, QStringLiteral("Space")},       {9, QStringLiteral("Escape")},
  };
#endif
  return kCodes.value(nativeScanCode);
}

input::KeyEvent toKeyEvent(const QKeyEvent& event, bool composing, KeySystem system) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  input::KeyEvent result;
  result.meta = modifiers.testFlag(Qt::MetaModifier);
  result.ctrl = modifiers.testFlag(Qt::ControlModifier);
  result.alt = modifiers.testFlag(Qt::AltModifier);
  result.shift = modifiers.testFlag(Qt::ShiftModifier);
  result.repeat = event.isAutoRepeat();
  result.composing = composing;
  result.code = physicalCodeOf(event.nativeScanCode());

  const QString text = event.text();
  // Fixed names go first because Enter, Tab or Escape also carry a control character as text.
  // Space has no fixed name and is taken from its text.
  if (const QString name = namedKey(event.key()); !name.isEmpty()) {
    result.key = name;
  } else if (isPrintableText(text) && isOneCodePoint(text)) {
    result.key = text;
  } else if (const QString fromCode = characterOfKeyCode(event.key(), result.shift);
             !fromCode.isEmpty()) {
    result.key = fromCode;
  } else {
    result.key = QStringLiteral("Unidentified");
  }

  // Windows reports AltGr as Ctrl+Alt; there a printable character typed with both is AltGr's.
  const bool windowsAltGraph =
      system == KeySystem::Windows && result.ctrl && result.alt && isPrintableText(text);
  // On Windows AltGr+E typing "€" has Ctrl, Alt and printable text, so it counts as AltGr;
  // Ctrl+Alt without printable text does not. ctrl and alt stay set in the result either way.
  result.altGraph = event.key() == Qt::Key_AltGr || modifiers.testFlag(Qt::GroupSwitchModifier) ||
                    windowsAltGraph;
  return result;
}

std::optional<TextInput> textInputOf(const QKeyEvent& event, KeySystem system) {
  const QString text = event.text();
  // The system is passed on because toKeyEvent decides from it whether Ctrl+Alt is AltGr.
  if (!isPrintableText(text) || input::isShortcut(toKeyEvent(event, false, system)))
    return std::nullopt;
  return TextInput{input::kInsertText, text};
}

std::optional<TextInput> textInputOf(const QInputMethodEvent& event) {
  // Committed text wins over a replacement in the same event.
  if (!event.commitString().isEmpty()) return TextInput{input::kInsertText, event.commitString()};
  // A negative start lies before the cursor: start -1 and length 1, with nothing committed or
  // being composed, reads as one backward deletion.
  if (event.replacementStart() < 0 && event.replacementLength() > 0 &&
      event.preeditString().isEmpty()) {
    return TextInput{input::kDeleteContentBackward, {}};
  }
  return std::nullopt;
}

}  // namespace keystrel::platform
