#pragma once

#include <QAbstractButton>
#include <QPointer>

#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/role_colour.h"

namespace keystrel::shell::ui {

class FocusRing;
class Palette;

struct RadioButtonColours {
  RoleColour fill;  // inside the circle
  RoleColour edge;
  RoleColour checkedEdge;
  RoleColour dot;
  RoleColour label;
};

inline constexpr ThemedColours<RadioButtonColours> kRadioButtonColours{
    {RoleColour::none(), RoleColour::of(ColourRole::Input), RoleColour::of(ColourRole::Primary),
     RoleColour::of(ColourRole::Primary), RoleColour::of(ColourRole::Foreground)},
    {RoleColour::of(ColourRole::Input, 0.3), RoleColour::of(ColourRole::Input),
     RoleColour::of(ColourRole::Primary), RoleColour::of(ColourRole::Primary),
     RoleColour::of(ColourRole::Foreground)},
};

// Sizes of one option of a radio group, in pixels, and its colours.
struct RadioButtonStyle {
  ThemedColours<RadioButtonColours> colours = kRadioButtonColours;
  int circle = 16;
  int dot = 8;
  int gap = 8;  // between the circle and the label
  double textPx = 14.0;
};

inline constexpr RadioButtonStyle kRadioButton{};

// One option of a RadioGroup. Pressing it only ever chooses it; the group does the rest,
// including the arrow keys, which this option leaves to it.
class RadioButton : public QAbstractButton, public AccessibleControl {
  Q_OBJECT

 public:
  RadioButton(const Palette& palette, const QString& label, QWidget* parent = nullptr,
              const RadioButtonStyle& style = kRadioButton);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

  QAccessible::Role accessibleRole() const override { return QAccessible::RadioButton; }
  void addAccessibleStates(QAccessible::State& state) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void nextCheckState() override;
  void checkStateSet() override;
  bool hitButton(const QPoint& pos) const override;

 private:
  QRect circleRect() const;

  const Palette& m_palette;
  RadioButtonStyle m_style;
  QPointer<FocusRing> m_ring;
};

}  // namespace keystrel::shell::ui
