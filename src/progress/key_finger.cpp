/*
 * Looks up the character's target on the layout and passes on just its finger, or none without a
 * target.
 */
#include "progress/key_finger.h"

#include "keyboard/character_targets.h"

namespace keystrel::progress {

std::optional<keyboard::Finger> keyFinger(const QString& key,
                                          const keyboard::KeyboardLayout& layout) {
  const std::optional<keyboard::KeyTarget> target = keyboard::targetForCharacter(key, layout);
  if (!target) return std::nullopt;
  return target->finger;
}

}  // namespace keystrel::progress
