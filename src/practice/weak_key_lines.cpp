/*
 * Turns weak keys into the texts that lists display and screen readers speak, and picks which of a
 * round's keys belong in its drill. The hub's line and the round's line share lineStart and differ
 * in the detail and the spoken wording.
 */
#include "practice/weak_key_lines.h"

#include "core/rounding.h"
#include "keyboard/character_targets.h"
#include "keyboard/key_label.h"
#include "practice/weak_key_drill.h"

namespace keystrel::practice {
namespace {

QString presses(double attempts) {
  return QStringLiteral("%1 presses").arg(static_cast<qint64>(core::roundHalfUp(attempts)));
}

WeakKeyLine lineStart(const course::WeakKey& weak, const keyboard::KeyboardLayout& layout) {
  WeakKeyLine line;
  line.label = keyboard::keyLabel(weak.key, layout);
  // The finger stays unset when the layout has no key for the character, and both callers test for
  // that to choose their wording.
  if (const auto target = keyboard::targetForCharacter(weak.key, layout))
    line.finger = target->finger;
  line.accuracy = QStringLiteral("%1%").arg(static_cast<int>(core::roundHalfUp(weak.accuracy)));
  return line;
}

}  // namespace

WeakKeyLine panelKeyLine(const course::WeakKey& weak, const keyboard::KeyboardLayout& layout) {
  WeakKeyLine line = lineStart(weak, layout);
  line.detail = line.finger ? keyboard::fingerName(*line.finger) : presses(weak.attempts);
  // Filling the three places in one call means a percent sign in the label or the accuracy is not
  // read as another placeholder.
  line.spokenAs = QStringLiteral("%1, %2, %3").arg(line.label, line.accuracy, line.detail);
  return line;
}

WeakKeyLine roundKeyLine(const course::WeakKey& weak, const keyboard::KeyboardLayout& layout) {
  WeakKeyLine line = lineStart(weak, layout);
  line.detail = QStringLiteral("%1, %2").arg(
      line.finger ? keyboard::fingerName(*line.finger) : QStringLiteral("No finger"),
      presses(weak.attempts));
  line.spokenAs = QStringLiteral("%1, %2 accurate, %3").arg(line.label, line.accuracy, line.detail);
  return line;
}

QList<course::WeakKey> drillableRoundKeys(const QList<course::WeakKey>& roundKeys,
                                          const keyboard::KeyboardLayout& layout) {
  QStringList keys;
  for (const course::WeakKey& weak : roundKeys)
    keys.append(weak.key);
  const QStringList drillable = drillableWeakKeys(keys, layout);
  QList<course::WeakKey> kept;
  // drillableWeakKeys leaves the space out, so it is let back in here. Without that, a round whose
  // only weak key is the space would look empty and never reach its word exercises.
  for (const course::WeakKey& weak : roundKeys)
    if (drillable.contains(weak.key) || weak.key == QStringLiteral(" ")) kept.append(weak);
  return kept;
}

}  // namespace keystrel::practice
