/*
 * Sorts a wrong key press into a kind by comparing the fingers that the layout assigns to the
 * wanted and the pressed key, and gives each kind an id and a label. The two text functions switch
 * over the same enum, so a new kind needs a case in both.
 */
#include "progress/mistake_kind.h"

#include "course/key_stats.h"
#include "keyboard/finger.h"
#include "progress/key_finger.h"

namespace keystrel::progress {

QString mistakeKindId(MistakeKind kind) {
  switch (kind) {
    case MistakeKind::Case:
      return QStringLiteral("case");
    case MistakeKind::NotOnKeyboard:
      return QStringLiteral("not-on-keyboard");
    case MistakeKind::OtherHand:
      return QStringLiteral("other-hand");
    case MistakeKind::Thumb:
      return QStringLiteral("thumb");
    case MistakeKind::SameFinger:
      return QStringLiteral("same-finger");
    case MistakeKind::SameHand:
      return QStringLiteral("same-hand");
  }
  // Reached only by a value outside the enum. Without a default label, a compiler can warn about a
  // kind that has no case.
  return {};
}

QString mistakeKindLabel(MistakeKind kind) {
  switch (kind) {
    case MistakeKind::Case:
      return QStringLiteral("Shift missed");
    case MistakeKind::NotOnKeyboard:
      return QStringLiteral("Key not on this keyboard");
    case MistakeKind::OtherHand:
      return QStringLiteral("Other hand fired");
    case MistakeKind::Thumb:
      return QStringLiteral("Space bar");
    case MistakeKind::SameFinger:
      return QStringLiteral("Same finger, wrong reach");
    case MistakeKind::SameHand:
      return QStringLiteral("Next finger fired");
  }
  return {};
}

// The first match wins, so the order of the checks matters. The case marker is tested before any
// finger lookup, since it stands for a missed Shift and not for a key.
MistakeKind mistakeKind(const QString& expected, const QString& typed,
                        const keyboard::KeyboardLayout& layout) {
  using keyboard::Finger;
  if (typed == course::kCaseMistake) return MistakeKind::Case;
  const std::optional<Finger> wanted = keyFinger(expected, layout);
  const std::optional<Finger> pressed = keyFinger(typed, layout);
  if (!wanted || !pressed) return MistakeKind::NotOnKeyboard;
  // Comes before the same-finger check, so two thumb keys give Thumb and not SameFinger.
  if (*wanted == Finger::Thumb || *pressed == Finger::Thumb) return MistakeKind::Thumb;
  if (*wanted == *pressed) return MistakeKind::SameFinger;
  // The fingers are known to differ here, so a shared hand means a neighbouring or other finger of
  // that hand.
  if (keyboard::handOf(*wanted) == keyboard::handOf(*pressed)) return MistakeKind::SameHand;
  return MistakeKind::OtherHand;
}

}  // namespace keystrel::progress
