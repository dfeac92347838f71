/*
 * Prepares the text and the tiles that present weak keys. Nothing here sorts, so the list must
 * arrive worst first for the tiles to show the worst keys.
 */
#include "progress/focus_next.h"

#include "keyboard/key_label.h"
#include "progress/key_finger.h"
#include "progress/percent_text.h"

namespace keystrel::progress {

QString focusNextText(const QList<course::WeakKey>& weakKeys, double totalKeystrokes) {
  if (!weakKeys.isEmpty())
    return QStringLiteral("These keys are giving you the most trouble right now.");
  // Reached when there are no weak keys: the total then tells too little typing apart from typing
  // without trouble.
  if (!(totalKeystrokes > 0))
    return QStringLiteral("You need a little more typing before weak keys can be spotted.");
  return QStringLiteral(
      "No key is giving you trouble right now. A key appears here once you have typed it "
      "enough times for a pattern to be real.");
}

WeakKeyTile weakKeyTile(const course::WeakKey& weak, const keyboard::KeyboardLayout& layout) {
  const std::optional<keyboard::Finger> finger = keyFinger(weak.key, layout);
  // The values fill WeakKeyTile by position, so they must follow the order of its fields.
  return {weak.key,
          keyboard::keyLabel(weak.key, layout),
          finger,
          wholePercent(weak.accuracy),
          finger ? keyboard::fingerName(*finger) : QStringLiteral("Key"),
          weak.attempts};
}

QList<WeakKeyTile> focusNextTiles(const QList<course::WeakKey>& weakKeys,
                                  const keyboard::KeyboardLayout& layout) {
  QList<WeakKeyTile> tiles;
  // The smaller of the two numbers keeps first() within the list: two weak keys give two tiles,
  // six give four.
  for (const course::WeakKey& weak :
       weakKeys.first(std::min<qsizetype>(weakKeys.size(), kFocusNextKeys)))
    tiles.append(weakKeyTile(weak, layout));
  return tiles;
}

}  // namespace keystrel::progress
