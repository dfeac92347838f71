/*
 * Turns a written layout table into rows of keys. Legends, AltGr characters and dead keys are
 * first gathered into hashes by key code; the slots of the form are then walked in order and take
 * their data from those hashes. A wrong character count, a missing legend or a wrong row width
 * ends the build with a message and no layout. The typeable characters come last, because they are
 * derived from the finished rows.
 */
#include "keyboard/layout_builder.h"

#include <QHash>
#include <QStringList>

#include "keyboard/character_case.h"
#include "keyboard/key_codes.h"

namespace keystrel::keyboard {
namespace {

struct Legend {
  QString lower;
  QString upper;
};

// Splits by code point, not by UTF-16 unit, so that a character beyond U+FFFF fills one key
// position: a letter followed by U+1D11E has size 3 but gives two entries. A lone surrogate
// becomes an entry of its own.
QStringList codePoints(const QString& text) {
  QStringList characters;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool pair =
        text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    characters.append(text.mid(i, pair ? 2 : 1));
    if (pair) ++i;
  }
  return characters;
}

LayoutBuild failure(const QString& error) {
  return LayoutBuild{std::nullopt, error};
}

KeyDefinition characterKey(const KeySlot& slot, const Legend& legend) {
  KeyDefinition key;
  key.code = slot.code;
  key.units = slot.units;
  key.lower = legend.lower;
  key.upper = legend.upper;
  if (!slot.label.isEmpty()) {
    // The space bar: a fixed label and no second legend.
    key.label = slot.label;
    return key;
  }
  // A case pair shows just its capital: a and A give the label A, while 1 and ! give the label 1
  // with ! as the shift label.
  const bool casePair = isCasePair(legend.lower, legend.upper);
  key.label = casePair ? legend.upper : legend.lower;
  if (!casePair && !legend.upper.isEmpty()) key.shiftLabel = legend.upper;
  return key;
}

KeyDefinition modifierKey(const KeySlot& slot, bool hasAltGr) {
  KeyDefinition key;
  key.code = slot.code;
  key.units = slot.units;
  key.modifier = true;
  key.label = slot.label;
  // The slot's own label is replaced here, since the form cannot know whether the layout uses
  // AltGr.
  if (slot.code == kAltRight)
    key.label = hasAltGr ? QStringLiteral("AltGr") : QStringLiteral("Alt");
  key.icon = slot.icon;
  key.join = slot.join;
  return key;
}

}  // namespace

LayoutBuild buildLayout(const LayoutTable& table, const QList<RowComposition>& composition) {
  QHash<QString, Legend> legends;
  for (std::size_t row = 0; row < kLegendRowCodes.size(); ++row) {
    const QStringView codes = kLegendRowCodes[row];
    const QStringList unshifted = codePoints(table.legends[row].unshifted);
    const QStringList shifted = codePoints(table.legends[row].shifted);
    // Each code is a single UTF-16 unit, so the size of codes is a count of places. The check also
    // keeps the at(i) calls below in range.
    if (unshifted.size() != codes.size() || shifted.size() != codes.size()) {
      return failure(QStringLiteral("%1: a row of %2 places was given %3 and %4 characters")
                         .arg(table.id)
                         .arg(codes.size())
                         .arg(unshifted.size())
                         .arg(shifted.size()));
    }
    for (qsizetype i = 0; i < codes.size(); ++i) {
      const QString& upper = shifted.at(i);
      legends.insert(QString(codes[i]),
                     Legend{unshifted.at(i), upper == kSpaceCode ? QString() : upper});
    }
  }
  // insert replaces an existing entry, so a code listed here overrides the legend from the rows,
  // and the space bar's, added last, overrides both.
  for (const OtherKeyLegend& other : table.otherKeys)
    legends.insert(other.code, Legend{other.lower, other.upper});
  legends.insert(kSpaceCode, Legend{kSpaceCode, kSpaceCode});

  QHash<QString, QString> altGr;
  for (const AltGrCharacter& entry : table.altGr)
    altGr.insert(entry.code, entry.character);
  QHash<QString, DeadKey> dead;
  for (const DeadKeyEntry& entry : table.deadKeys)
    dead.insert(entry.code, entry.which);
  const bool hasAltGr = !table.altGr.isEmpty();

  KeyboardLayout layout{table.id,    table.name, table.family, table.form,
                        table.group, kRowUnits,  {},           {}};
  for (const RowComposition& composed : composition) {
    KeyRow row{composed.id, {}};
    for (const KeySlot& slot : composed.keys) {
      if (slot.modifier) {
        row.keys.append(modifierKey(slot, hasAltGr));
        continue;
      }
      const auto legend = legends.constFind(slot.code);
      if (legend == legends.constEnd())
        return failure(QStringLiteral("%1 has no legend for %2").arg(table.id, slot.code));
      KeyDefinition key = characterKey(slot, *legend);
      if (const auto found = altGr.constFind(slot.code); found != altGr.constEnd())
        key.altGr = *found;
      if (const auto found = dead.constFind(slot.code); found != dead.constEnd()) key.dead = *found;
      // Tested by code, so the bumps stay on the same physical keys when a layout puts other
      // letters there.
      key.homeBump = slot.code == QLatin1StringView("f") || slot.code == QLatin1StringView("j");
      row.keys.append(key);
    }
    layout.rows.append(row);
  }

  for (const KeyRow& row : layout.rows) {
    int units = 0;
    for (const KeyDefinition& key : row.keys)
      units += key.units;
    if (units != kRowUnits) {
      return failure(QStringLiteral("%1: the %2 row is %3 units, not %4")
                         .arg(table.id, rowName(row.id))
                         .arg(units)
                         .arg(kRowUnits));
    }
  }

  layout.typeable = TypeableCharacters::fromRows(layout.rows);
  return LayoutBuild{std::move(layout), {}};
}

LayoutBuild buildLayout(const LayoutTable& table) {
  return buildLayout(table, rowComposition(table.form));
}

}  // namespace keystrel::keyboard
