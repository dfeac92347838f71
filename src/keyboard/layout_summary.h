#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "keyboard/keyboard_layout.h"

namespace keystrel::keyboard {

// "flat Enter", "tall Enter" or "tall Enter and one more key".
QString formWords(KeyboardForm form);
// One line that tells a learner whether the layout is theirs, such as
// "QWERTY · tall Enter · 6 keys differ from a US keyboard".
QString layoutSummary(const KeyboardLayout& layout);
// The regions layouts are offered under, in the order of the layouts.
QStringList layoutGroups();
QList<const KeyboardLayout*> layoutsInGroup(const QString& group);

}  // namespace keystrel::keyboard
