#pragma once

#include <QWidget>

#include "keyboard/hand_caption_text.h"
#include "keyboard/keyboard_layout.h"

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::keyboard::ui {

class FingerSwatch;

// The sentence under the hands: which finger, on which key, and what it holds with it.
class HandCaption : public QWidget {
  Q_OBJECT
 public:
  explicit HandCaption(const shell::ui::Palette& palette, QWidget* parent = nullptr);
  void setCaption(const HandCaptionInputs& inputs, const KeyboardLayout& layout);
  QString sentence() const { return m_text.sentence(); }

 private:
  class Line;
  FingerSwatch* m_swatch;
  Line* m_line;
  HandCaptionText m_text;
};

}  // namespace keystrel::keyboard::ui
