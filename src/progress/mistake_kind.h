#pragma once

#include <QString>

#include "keyboard/keyboard_layout.h"

namespace keystrel::progress {

// What most likely went wrong when one key was pressed for another.
enum class MistakeKind { Case, OtherHand, Thumb, SameFinger, SameHand };

// "case", "other-hand", "thumb", "same-finger" or "same-hand".
QString mistakeKindId(MistakeKind kind);
// As the mistakes table shows it: "Shift missed", "Other hand fired" …
QString mistakeKindLabel(MistakeKind kind);

// `typed` is the base character of the key pressed, or `course::kCaseMistake`. Fingers are
// those of the current layout; a key it does not have counts as the other hand.
MistakeKind mistakeKind(const QString& expected, const QString& typed,
                        const keyboard::KeyboardLayout& layout);

}  // namespace keystrel::progress
