#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "course/weak_keys.h"
#include "keyboard/keyboard_layouts.h"
#include "practice/recommended_drill.h"

namespace keystrel::practice {

// The words of the practice hub's weak-keys panel, from the learner's weak keys and how much
// has been typed at all.
struct WeakKeysPanel {
  QString title;
  QString lead;
  std::optional<RecommendedDrill> recommended;
  QString recommendedLabel;     // "Top row drill"; empty without a recommended drill
  QString recommendedSpokenAs;  // "Recommended drill: Top row drill"
  QString hint;                 // ends with where the weak keys come from
};
WeakKeysPanel weakKeysPanel(const QList<course::WeakKey>& weakKeys, double totalKeystrokes,
                            const keyboard::KeyboardLayout& layout = keyboard::defaultLayout());

// The weak-keys screen's card when a round has nothing to drill.
struct NothingToDrill {
  QString title;
  QString message;
};
NothingToDrill nothingToDrill(double totalKeystrokes);

// "3 keys in this drill".
QString roundSummary(int keyCount);

// The key code each weak key lights on the layout's drawing: its key's, or the character
// itself when no key types it.
QString weakKeyCode(const QString& key, const keyboard::KeyboardLayout& layout);
// Its finger's name, or none when no key of the layout types it.
std::optional<QString> weakKeyFinger(const QString& key, const keyboard::KeyboardLayout& layout);

}  // namespace keystrel::practice
