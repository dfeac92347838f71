#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "keyboard/finger.h"
#include "keyboard/keyboard_layout.h"

namespace keystrel::course {

inline constexpr int kLessonKeyCapLimit = 10;

struct LessonKeyCap {
  QString label;                           // as the layout prints the key: "Ö"
  std::optional<keyboard::Finger> finger;  // whose colour it is lit in
};

// A lesson's keys as caps on the layout: the first few, then how many more.
struct LessonKeyCaps {
  QList<LessonKeyCap> shown;
  int rest = 0;
  QString restText;        // "+3", empty when every key shows
  QString accessibleName;  // "Keys: A, S, D, F." with every key, shown or not
};

// Each code's base character on the layout (the code itself when it types none), named as its
// key is labelled.
LessonKeyCaps lessonKeyCaps(const QStringList& codes, const keyboard::KeyboardLayout& layout,
                            int limit = kLessonKeyCapLimit);

}  // namespace keystrel::course
