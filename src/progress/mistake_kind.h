#pragma once

#include <QString>

#include "keyboard/keyboard_layout.h"

namespace keystrel::progress {

// What most likely went wrong when one key was pressed for another.
enum class MistakeKind { Case, NotOnKeyboard, OtherHand, Thumb, SameFinger, SameHand };

// "case", "not-on-keyboard", "other-hand", "thumb", "same-finger" or "same-hand".
QString mistakeKindId(MistakeKind kind);
// As the mistakes table shows it: "Shift missed", "Other hand fired" …
QString mistakeKindLabel(MistakeKind kind);

// `typed` is the base character of the key pressed, or `course::kCaseMistake`. Fingers are
// those of the current layout; a key it does not have (one recorded on another layout) is
// a kind of its own, since no hand can be told for it.
MistakeKind mistakeKind(const QString& expected, const QString& typed,
                        const keyboard::KeyboardLayout& layout);

}  // namespace keystrel::progress
