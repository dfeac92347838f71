/*
 * Turns key codes into a short row of labelled caps, a count of those left out and a spoken name,
 * all in one pass.
 */
#include "course/lesson_key_caps.h"

#include "keyboard/finger_keys.h"
#include "keyboard/key_label.h"
#include "keyboard/layout_keys.h"

namespace keystrel::course {

LessonKeyCaps lessonKeyCaps(const QStringList& codes, const keyboard::KeyboardLayout& layout,
                            int limit) {
  LessonKeyCaps caps;
  QStringList labels;
  for (const QString& code : codes) {
    // A code that types no character on this layout is labelled from the code itself, so it still
    // gets a cap.
    const QString label =
        keyboard::keyLabel(keyboard::baseCharacter(code, layout).value_or(code), layout);
    labels.append(label);
    // With 13 codes and a limit of 10, ten caps are shown and rest ends at 3, giving "+3"; the
    // label was already added to the spoken list.
    if (caps.shown.size() < limit)
      caps.shown.append({label, keyboard::fingerForCode(code)});
    else
      ++caps.rest;
  }
  if (caps.rest > 0) caps.restText = QStringLiteral("+%1").arg(caps.rest);
  caps.accessibleName = QStringLiteral("Keys: %1.").arg(labels.join(QStringLiteral(", ")));
  return caps;
}

}  // namespace keystrel::course
