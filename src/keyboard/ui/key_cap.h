#pragma once

#include <optional>

#include <QWidget>

#include "keyboard/finger.h"
#include "shell/ui/controls/accessible_control.h"

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::keyboard::ui {

// How the key cap is drawn: as an idle key, as a key of the finger to use, or lit.
enum class KeyCapTone { Neutral, Hint, Lit };

// Height (also the least width) and text size of one size of key cap.
struct KeyCapStyle {
  int height;
  double textPx;
};
inline constexpr KeyCapStyle kKeyCapXs{24, 11};
inline constexpr KeyCapStyle kKeyCapSm{28, 12};
inline constexpr KeyCapStyle kKeyCapMd{36, 14};
inline constexpr KeyCapStyle kKeyCapLg{56, 20};
// On the explore surface of an exercise, where one key fills the view.
inline constexpr KeyCapStyle kKeyCapExplore{64, 24};

// A key drawn inline, with the keyboard's face, border and edge.
class KeyCap : public QWidget, public shell::ui::AccessibleControl {
  Q_OBJECT
 public:
  KeyCap(const shell::ui::Palette& palette, const QString& text, QWidget* parent = nullptr);
  void setText(const QString& text);
  QString text() const { return m_text; }
  // The accent is the finger's colour unless the tone is neutral.
  void setFinger(std::optional<Finger> finger);
  void setTone(KeyCapTone tone);
  KeyCapTone tone() const { return m_tone; }
  void setStyle(const KeyCapStyle& style);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  QString m_text;
  std::optional<Finger> m_finger;
  KeyCapTone m_tone = KeyCapTone::Neutral;
  KeyCapStyle m_style = kKeyCapSm;
};

}  // namespace keystrel::keyboard::ui
