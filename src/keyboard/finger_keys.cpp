/*
 * Answers which character keys a finger has and which finger presses a key, independently of the
 * layout. The assignment is written down once, by finger, and then turned into hashes for lookups
 * by key code. The finished table is shared by the public functions and isn't changed afterwards.
 */
#include "keyboard/finger_keys.h"

#include <QHash>

#include "keyboard/key_codes.h"

namespace keystrel::keyboard {
namespace {

struct FingerKeys {
  QStringList characterCodes;
  QStringList modifierCodes;
};

struct FingerTable {
  std::array<FingerKeys, kFingers.size()> keys;  // in the order of Finger
  QHash<QString, Finger> fingerOfCode;
  QHash<QString, Finger> fingerOfModifier;
};

QStringList codes(std::initializer_list<QLatin1StringView> names) {
  QStringList list;
  for (QLatin1StringView name : names)
    list.append(name);
  return list;
}

FingerTable makeFingerTable() {
  using L = QLatin1StringView;
  FingerTable table;
  // The rows are matched to fingers by position alone, so one in the wrong place would give its
  // keys to another finger without an error.
  table.keys = {{
      {codes({L("`"), L("1"), L("q"), L("a"), kIntlBackslash, L("z")}),
       codes({kTab, kCapsLock, kShiftLeft, kControlLeft})},
      {codes({L("2"), L("w"), L("s"), L("x")}), {}},
      {codes({L("3"), L("e"), L("d"), L("c")}), {}},
      {codes({L("4"), L("5"), L("r"), L("t"), L("f"), L("g"), L("v"), L("b")}), {}},
      {codes({L("6"), L("7"), L("y"), L("u"), L("h"), L("j"), L("n"), L("m")}), {}},
      {codes({L("8"), L("i"), L("k"), L(",")}), {}},
      {codes({L("9"), L("o"), L("l"), L(".")}), {}},
      {codes({L("0"), L("-"), L("="), L("p"), L("["), L("]"), kBackslashCode, L(";"), L("'"),
              L("/"), kIntlRo}),
       codes({kBackspace, kEnter, kShiftRight, kControlRight})},
      {codes({kSpaceCode}), codes({kAltLeft, kMetaLeft, kAltRight, kMetaRight})},
  }};
  for (Finger finger : kFingers) {
    const FingerKeys& keys = table.keys[static_cast<std::size_t>(finger)];
    // A code must stand under one finger only: inserting it again would replace the earlier
    // finger.
    for (const QString& code : keys.characterCodes)
      table.fingerOfCode.insert(code, finger);
    // Modifiers go into both hashes, so that fingerForCode finds them too while modifierCode can
    // tell them from character keys.
    for (const QString& code : keys.modifierCodes) {
      table.fingerOfCode.insert(code, finger);
      table.fingerOfModifier.insert(code, finger);
    }
  }
  return table;
}

const FingerTable& fingerTable() {
  // Built at the first call and only once, even with several threads. It lives until the program
  // ends, which keeps the references returned by fingerCodes valid.
  static const FingerTable table = makeFingerTable();
  return table;
}

}  // namespace

const QStringList& fingerCodes(Finger finger) {
  return fingerTable().keys[static_cast<std::size_t>(finger)].characterCodes;
}

std::optional<Finger> fingerForCode(const QString& code) {
  const auto& fingerOfCode = fingerTable().fingerOfCode;
  const auto found = fingerOfCode.constFind(code);
  if (found == fingerOfCode.constEnd()) return std::nullopt;
  return *found;
}

std::optional<QString> modifierCode(const QString& code) {
  // Having a finger isn't enough: "q" has one but is no modifier, so it gives none.
  if (!fingerTable().fingerOfModifier.contains(code)) return std::nullopt;
  return code;
}

}  // namespace keystrel::keyboard
