#pragma once

#include <optional>

#include <QFont>
#include <QWidget>

#include "keyboard/finger.h"
#include "keyboard/hand_caption_text.h"
#include "keyboard/keyboard_layout.h"
#include "shell/ui/backdrop.h"
#include "shell/ui/controls/accessible_control.h"

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::keyboard::ui {

// The sentence under the hands: which finger, on which key, and what it holds with it, after a
// dot in the finger's colour. The dot and the words are drawn together, centred, straight onto
// the widget: the caption changes with every keystroke, and child widgets would lay the panel
// out again each time.
class HandCaption : public QWidget, public shell::ui::AccessibleControl {
  Q_OBJECT
 public:
  explicit HandCaption(const shell::ui::Palette& palette, QWidget* parent = nullptr);
  void setCaption(const HandCaptionInputs& inputs, const KeyboardLayout& layout);
  QString sentence() const { return m_text.sentence(); }
  // The colour of the surface it lies on, filled behind the words.
  void setBackdrop(shell::ColourRole role);

  // As wide as the widest caption shown so far, so a shorter one moves nothing around it.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int captionWidth() const;
  int lineHeight() const;

  const shell::ui::Palette& m_palette;
  QFont m_font;
  QFont m_strongFont;
  std::optional<Finger> m_finger;
  HandCaptionText m_text;
  int m_widestShown = 0;
  shell::ui::Backdrop m_backdrop;
};

}  // namespace keystrel::keyboard::ui
