/*
 * Chooses the words for the hub's weak-keys panel and for the drill screen's card and heading, and
 * looks up the key code and finger of a weak key. The choice rests on two facts: whether there are
 * weak keys, and whether anything has been typed. Nothing is stored between calls, so a caller
 * asks again when the keys or the layout change.
 */
#include "practice/weak_keys_panel.h"

#include "keyboard/character_targets.h"
#include "keyboard/finger.h"
#include "keyboard/key_label.h"

namespace keystrel::practice {
namespace {

const QString kWhereFrom =
    QStringLiteral("Worked out from every lesson, drill, test and game on this computer.");

QStringList weakCharacters(const QList<course::WeakKey>& weakKeys) {
  QStringList keys;
  for (const course::WeakKey& weak : weakKeys)
    keys.append(weak.key);
  return keys;
}

// Ends with a space because weakKeysPanel appends kWhereFrom directly. With two keys the count
// reads "2 of these keys", followed by their labels on the layout in brackets; a single key reads
// "one of these keys".
QString recommendedHint(const RecommendedDrill& drill, const keyboard::KeyboardLayout& layout) {
  QStringList labels;
  for (const QString& key : drill.keys)
    labels.append(keyboard::keyLabel(key, layout));
  const QString count = drill.keys.size() == 1
                            ? QStringLiteral("one of these keys")
                            : QStringLiteral("%1 of these keys").arg(drill.keys.size());
  return QStringLiteral("The %1 drill holds %2 (%3) in a whole-row workout. ")
      .arg(drill.category->title.toLower(), count, labels.join(QStringLiteral(", ")));
}

}  // namespace

// Weak keys decide first, and the keystroke total matters only when there are none: above zero
// means the typed keys are doing well, zero means there is nothing to judge yet. The recommended
// labels stay empty unless a drill is found.
WeakKeysPanel weakKeysPanel(const QList<course::WeakKey>& weakKeys, double totalKeystrokes,
                            const keyboard::KeyboardLayout& layout) {
  WeakKeysPanel panel;
  if (!weakKeys.isEmpty()) {
    panel.title = QStringLiteral("Your weak keys");
    panel.lead =
        QStringLiteral(
            "%1 %2 attention. A drill built from exactly these, mixed with the home keys "
            "beside them.")
            .arg(weakKeys.size())
            .arg(weakKeys.size() == 1 ? QStringLiteral("key needs") : QStringLiteral("keys need"));
  } else if (totalKeystrokes > 0) {
    panel.title = QStringLiteral("No weak keys right now");
    panel.lead = QStringLiteral(
        "Every key you have typed enough times is above 96% accurate. Keep typing and anything "
        "that slips will show up here.");
  } else {
    panel.title = QStringLiteral("No weak keys yet");
    panel.lead = QStringLiteral(
        "Type a few lessons or tests and Keystrel will find the keys that need more practice.");
  }
  panel.recommended = recommendedDrill(weakCharacters(weakKeys));
  // Set before the test so that the hint still says where the keys come from when no drill is
  // recommended.
  panel.hint = kWhereFrom;
  if (panel.recommended) {
    panel.recommendedLabel = panel.recommended->category->title + QStringLiteral(" drill");
    panel.recommendedSpokenAs = QStringLiteral("Recommended drill: ") + panel.recommendedLabel;
    panel.hint = recommendedHint(*panel.recommended, layout) + kWhereFrom;
  }
  return panel;
}

// Uses the same test on the total as weakKeysPanel, so the hub and the drill screen agree on which
// case the learner is in.
NothingToDrill nothingToDrill(double totalKeystrokes) {
  if (totalKeystrokes > 0)
    return {QStringLiteral("No weak keys to work on"),
            QStringLiteral("Every key you have typed enough times is above 96% accurate. Take a "
                           "longer test or another lesson and this will pick up anything that "
                           "slips.")};
  return {QStringLiteral("Nothing to practise yet"),
          QStringLiteral("Weak keys are worked out from the keys you actually get wrong. Finish a "
                         "lesson or a typing test and they will appear here.")};
}

QString roundSummary(int keyCount) {
  // One key gives "1 key in this drill", and other counts, zero included, take "keys".
  return QStringLiteral("%1 %2 in this drill")
      .arg(keyCount)
      .arg(keyCount == 1 ? QStringLiteral("key") : QStringLiteral("keys"));
}

QString weakKeyCode(const QString& key, const keyboard::KeyboardLayout& layout) {
  const std::optional<keyboard::KeyTarget> target = keyboard::targetForCharacter(key, layout);
  // Falls back to the character so that the caller still gets a text for a key the layout lacks.
  return target ? target->code : key;
}

std::optional<QString> weakKeyFinger(const QString& key, const keyboard::KeyboardLayout& layout) {
  const std::optional<keyboard::KeyTarget> target = keyboard::targetForCharacter(key, layout);
  // The target must be checked before its finger is read, as the layout may have no key for the
  // character.
  if (!target) return std::nullopt;
  return keyboard::fingerName(target->finger);
}

}  // namespace keystrel::practice
