#pragma once

#include <QAbstractButton>
#include <QFont>

#include "keyboard/finger.h"
#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/role_colour.h"

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::keyboard::ui {

// The colours of a finger pill, idle and pressed.
struct FingerPillColours {
  shell::ui::RoleColour fill;
  shell::ui::RoleColour edge;  // 1 px border
  shell::ui::RoleColour text;
  shell::ui::RoleColour pressedFill;
  shell::ui::RoleColour pressedEdge;
  shell::ui::RoleColour pressedText;
};

// Sizes and colours of a finger pill; the dot takes the finger's own colour.
struct FingerPillStyle {
  int height = 32;
  int dot = 10;
  int paddingX = 12;
  int gap = 8;  // between the dot and the name
  double textPx = 13.0;
  QFont::Weight weight = QFont::Medium;
  shell::ui::ThemedColours<FingerPillColours> colours;
};

namespace finger_pill_colours {
using shell::ColourRole;
using shell::ui::RoleColour;
inline constexpr FingerPillColours kPlain{
    RoleColour::of(ColourRole::Background), RoleColour::of(ColourRole::Border),
    RoleColour::of(ColourRole::Foreground), RoleColour::of(ColourRole::Accent),
    RoleColour::of(ColourRole::Foreground), RoleColour::of(ColourRole::AccentForeground)};
}  // namespace finger_pill_colours

inline constexpr FingerPillStyle kFingerPill{
    .colours = {finger_pill_colours::kPlain, finger_pill_colours::kPlain}};

// A rounded button with a dot in a finger's colour and the finger's name; shown pressed
// while its finger is the one selected.
class FingerPill : public QAbstractButton, public shell::ui::AccessibleControl {
  Q_OBJECT
 public:
  FingerPill(const shell::ui::Palette& palette, Finger finger, const QString& text,
             QWidget* parent = nullptr, const FingerPillStyle& style = kFingerPill);
  Finger finger() const { return m_finger; }
  QSize sizeHint() const override;
  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
  void addAccessibleStates(QAccessible::State& state) const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void checkStateSet() override;

 private:
  const shell::ui::Palette& m_palette;
  Finger m_finger;
  FingerPillStyle m_style;
};

}  // namespace keystrel::keyboard::ui
