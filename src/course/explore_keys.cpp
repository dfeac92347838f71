/*
 * Sorts the key-downs heard while exploring into presses, keys to swallow and keys to leave alone.
 * focusPlaceOf puts the focus in these rules' terms, and routeExploreKey applies the rules in
 * order, the first match deciding.
 */
#include "course/explore_keys.h"

#include "input/key_conversion.h"

namespace keystrel::course {
namespace {

bool isSingleCharacter(const QString& key) {
  return key.size() == 1;
}

bool leftToTheWindow(const input::KeyEvent& event) {
  static const QStringList kIgnored{QStringLiteral("Tab"), QStringLiteral("Escape"),
                                    QStringLiteral("Unidentified"), QStringLiteral("Process")};
  if (kIgnored.contains(event.key) || event.composing) return true;
  // Only single characters are tested as shortcuts, so a modifier pressed by itself is not turned
  // away here.
  return isSingleCharacter(event.key) && input::isShortcut(event);
}

bool activatesControl(const QString& key) {
  return key == QStringLiteral(" ") || key == QStringLiteral("Enter");
}

}  // namespace

FocusPlace focusPlaceOf(input::KeyFocusOn focus) {
  switch (focus) {
    case input::KeyFocusOn::Window:
      return FocusPlace::Window;
    case input::KeyFocusOn::OwnInput:
      return FocusPlace::OwnInput;
    case input::KeyFocusOn::TextField:
      return FocusPlace::TextField;
    case input::KeyFocusOn::Button:
      return FocusPlace::Button;
    case input::KeyFocusOn::OtherControl:
      break;
  }
  return FocusPlace::OtherControl;
}

ExploreRoute routeExploreKey(const input::KeyEvent& event, FocusPlace focus) {
  if (leftToTheWindow(event)) return {};
  if (focus == FocusPlace::TextField) return {};
  if (focus == FocusPlace::Button && activatesControl(event.key)) return {};
  // Checked after the rules that leave keys alone, so a held Tab or a key held in a text field
  // still repeats there.
  if (event.repeat) return {false, true};
  return {true, false};
}

bool isOtherKey(const QString& exploredKey) {
  return exploredKey.startsWith(kOtherKeyPrefix);
}

}  // namespace keystrel::course
