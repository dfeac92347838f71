/*
 * Describes which key sits where, and how wide it is, for three keyboard forms. compose builds the
 * five rows from the legend rows and the modifiers around them, and rowComposition keeps the
 * results for the life of the program. A change to one width must be balanced within the same row,
 * because buildLayout rejects a row whose sum is not kRowUnits.
 */
#include "keyboard/row_composition.h"

#include <array>

#include "keyboard/key_codes.h"

namespace keystrel::keyboard {
namespace {

KeySlot modifier(QLatin1StringView code, const char* label, int units,
                 std::optional<KeyIcon> icon = std::nullopt,
                 std::optional<KeyJoin> join = std::nullopt) {
  return KeySlot{code, units, true, QLatin1StringView(label), icon, join};
}

KeySlot characterKey(const QString& code, int units = 4) {
  return KeySlot{code, units, false, {}, std::nullopt, std::nullopt};
}

// The character keys of one legend row, each four units wide.
QList<KeySlot> legendRow(int row) {
  QList<KeySlot> keys;
  for (QChar code : kLegendRowCodes[static_cast<std::size_t>(row)])
    keys.append(characterKey(QString(code)));
  return keys;
}

QList<RowComposition> compose(KeyboardForm form) {
  const bool flatEnter = form == KeyboardForm::Ansi;

  RowComposition number{RowId::Number, legendRow(0)};
  number.keys.append(modifier(kBackspace, "Backspace", 8, KeyIcon::Backspace));

  RowComposition upper{RowId::Upper, {modifier(kTab, "Tab", 6)}};
  upper.keys.append(legendRow(1));
  // The backslash key moves with the Enter shape: six units here, or four on the home row when the
  // tall Enter takes this place.
  if (flatEnter)
    upper.keys.append(characterKey(kBackslashCode, 6));
  else
    upper.keys.append(modifier(kEnter, "Enter", 6, KeyIcon::Enter, KeyJoin::Down));

  RowComposition home{RowId::Home, {modifier(kCapsLock, "Caps", 7)}};
  home.keys.append(legendRow(2));
  if (flatEnter) {
    home.keys.append(modifier(kEnter, "Enter", 9, KeyIcon::Enter));
  } else {
    home.keys.append(characterKey(kBackslashCode));
    // The lower half of the tall Enter has its own code and no label. The edges come to 7 + 4 + 5
    // = 16 units, the same as 7 + 9 with the flat Enter.
    home.keys.append(modifier(kEnterLower, "", 5, std::nullopt, KeyJoin::Up));
  }

  RowComposition lower{RowId::Lower, {}};
  if (flatEnter) {
    lower.keys.append(modifier(kShiftLeft, "Shift", 9, KeyIcon::Shift));
  } else {
    lower.keys.append(modifier(kShiftLeft, "Shift", 5, KeyIcon::Shift));
    lower.keys.append(characterKey(kIntlBackslash));
  }
  lower.keys.append(legendRow(3));
  // The extra key takes its four units from the right Shift: 11 - 4 = 7.
  if (form == KeyboardForm::Abnt) {
    lower.keys.append(characterKey(kIntlRo));
    lower.keys.append(modifier(kShiftRight, "Shift", 7, KeyIcon::Shift));
  } else {
    lower.keys.append(modifier(kShiftRight, "Shift", 11, KeyIcon::Shift));
  }

  // These add up to 60 units. The space bar is not marked as a modifier, so buildLayout looks up a
  // legend for it.
  const RowComposition space{
      RowId::Space,
      {
          modifier(kControlLeft, "Ctrl", 5),
          modifier(kMetaLeft, "Cmd", 5, KeyIcon::Command),
          modifier(kAltLeft, "Alt", 5),
          KeySlot{kSpaceCode, 25, false, QStringLiteral("Space"), std::nullopt, std::nullopt},
          modifier(kAltRight, "", 5),
          modifier(kMetaRight, "Cmd", 5, KeyIcon::Command),
          modifier(kContextMenu, "Menu", 5),
          modifier(kControlRight, "Ctrl", 5),
      }};

  return {number, upper, home, lower, space};
}

}  // namespace

const QList<RowComposition>& rowComposition(KeyboardForm form) {
  // The form's numeric value is the index, so the order here must match the enumerators.
  static const std::array<QList<RowComposition>, 3> kCompositions{
      compose(KeyboardForm::Ansi), compose(KeyboardForm::Iso), compose(KeyboardForm::Abnt)};
  return kCompositions[static_cast<std::size_t>(form)];
}

}  // namespace keystrel::keyboard
