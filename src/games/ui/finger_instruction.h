#pragma once

#include <optional>

#include "keyboard/key_target.h"
#include "shell/ui/controls/accessible_phrase.h"

class QLabel;

namespace keystrel::keyboard {
struct KeyboardLayout;
}
namespace keystrel::keyboard::ui {
class KeyCap;
}
namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::games::ui {

// The line that tells the player which finger to use: "Press", the key as a lit cap, "with
// your" and the finger's name in its colour; without a hint, a line to start typing.
class FingerInstruction : public shell::ui::AccessiblePhrase {
  Q_OBJECT

 public:
  explicit FingerInstruction(const shell::ui::Palette& palette, QWidget* parent = nullptr);

  void setHint(const std::optional<keyboard::KeyTarget>& hint,
               const keyboard::KeyboardLayout& layout);
  const std::optional<keyboard::KeyTarget>& hint() const { return m_hint; }
  // What screen readers hear, and what the line says.
  QString phrase() const { return accessibleName(); }

 private:
  void colourFinger();

  const shell::ui::Palette& m_palette;
  QLabel* m_press;
  keyboard::ui::KeyCap* m_key;
  QLabel* m_withYour;
  QLabel* m_finger;
  QLabel* m_idle;
  std::optional<keyboard::KeyTarget> m_hint;
};

}  // namespace keystrel::games::ui
