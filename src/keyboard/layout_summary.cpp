/*
 * Supplies the words and groupings under which layouts are offered. The summary joins the family,
 * the Enter shape and a count from codesDifferingFromUs; the group functions scan
 * keyboardLayouts() afresh on each call and keep its order.
 */
#include "keyboard/layout_summary.h"

#include "keyboard/keyboard_layouts.h"
#include "keyboard/layout_keys.h"

namespace keystrel::keyboard {

QString formWords(KeyboardForm form) {
  switch (form) {
    case KeyboardForm::Ansi:
      return QStringLiteral("flat Enter");
    case KeyboardForm::Iso:
      return QStringLiteral("tall Enter");
    case KeyboardForm::Abnt:
      break;
  }
  return QStringLiteral("tall Enter and one more key");
}

QString layoutSummary(const KeyboardLayout& layout) {
  QString difference;
  const qsizetype differing = codesDifferingFromUs(layout).size();
  // Tested before the count, because the default layout compared with itself has no differences
  // and would otherwise get the next sentence.
  if (layout.id == kDefaultLayoutId) {
    difference = QStringLiteral("the keyboard Keystrel shows until you choose another");
  } else if (differing == 0) {
    difference = QStringLiteral("the same keys as a US keyboard, with its own letters on AltGr");
  } else if (differing == 1) {
    difference = QStringLiteral("1 key differs from a US keyboard");
  } else {
    difference = QStringLiteral("%1 keys differ from a US keyboard").arg(differing);
  }
  return QStringList{layout.family, formWords(layout.form), difference}.join(u" · ");
}

QStringList layoutGroups() {
  QStringList groups;
  for (const KeyboardLayout& layout : keyboardLayouts()) {
    if (!groups.contains(layout.group)) groups.append(layout.group);
  }
  return groups;
}

// The pointers lead to the elements of keyboardLayouts(), not to copies, so the caller does not
// own them. An unknown group gives an empty list.
QList<const KeyboardLayout*> layoutsInGroup(const QString& group) {
  QList<const KeyboardLayout*> layouts;
  for (const KeyboardLayout& layout : keyboardLayouts()) {
    if (layout.group == group) layouts.append(&layout);
  }
  return layouts;
}

}  // namespace keystrel::keyboard
