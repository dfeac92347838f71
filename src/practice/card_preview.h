#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "keyboard/finger.h"
#include "keyboard/keyboard_layouts.h"
#include "practice/practice_category.h"

namespace keystrel::practice {

struct PreviewKey {
  QString code;
  QString label;                           // of its base character, or of the code without one
  std::optional<keyboard::Finger> finger;  // whose colour it takes

  bool operator==(const PreviewKey&) const = default;
};

// One row of the layout that holds some of the category's keys, split by hand.
struct PreviewRow {
  QList<PreviewKey> left;  // the thumb counts as left
  QList<PreviewKey> right;

  bool operator==(const PreviewRow&) const = default;
};

// The category's keys row by row on the layout, each row from the left; rows without any are
// left out.
QList<PreviewRow> cardKeyRows(const PracticeCategory& category,
                              const keyboard::KeyboardLayout& layout);

// A words or sentences card's example text, the same every time; empty for key patterns.
QString cardExample(const PracticeCategory& category);

}  // namespace keystrel::practice
