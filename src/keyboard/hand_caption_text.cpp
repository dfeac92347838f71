/*
 * Composes the caption as two pieces that sentence() joins, so both the styled parts and the plain
 * sentence carry the same words.
 */
#include "keyboard/hand_caption_text.h"

#include "keyboard/key_label.h"

namespace keystrel::keyboard {

QString HandCaptionText::sentence() const {
  return strong.isEmpty() ? rest : strong + rest;
}

HandCaptionText handCaption(const HandCaptionInputs& inputs, const KeyboardLayout& layout) {
  if (!inputs.finger) return {{}, QStringLiteral("Start typing to follow along")};
  HandCaptionText text;
  text.strong = fingerName(*inputs.finger);
  if (inputs.key) text.strong += QStringLiteral(" on ") + keyLabel(*inputs.key, layout);
  if (inputs.shiftFinger) {
    // Each piece added to the rest brings its own leading space, since sentence() joins the two
    // parts without one.
    text.rest +=
        QStringLiteral(" and Shift with your ") + fingerName(*inputs.shiftFinger).toLower();
  }
  if (inputs.altGr) text.rest += QStringLiteral(" and AltGr with your right thumb");
  return text;
}

}  // namespace keystrel::keyboard
