#pragma once

#include <QAbstractButton>
#include <QPointer>

#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/role_colour.h"
#include "shell/ui/controls/text_style.h"

namespace keystrel::shell::ui {

class FocusRing;
class Motion;
class Palette;
class Tween;

struct SwitchColours {
  RoleColour trackOff;
  RoleColour trackOn;  // faded in over trackOff as the switch slides on
  RoleColour thumbOff;
  RoleColour thumbOn;
  RoleColour label;
};

// The thumb is the page colour; in the dark theme it is light when off and dark when on.
inline constexpr ThemedColours<SwitchColours> kSwitchColours{
    {RoleColour::of(ColourRole::Input), RoleColour::of(ColourRole::Primary),
     RoleColour::of(ColourRole::Background), RoleColour::of(ColourRole::Background),
     RoleColour::of(ColourRole::Foreground)},
    {RoleColour::of(ColourRole::Input, 0.8), RoleColour::of(ColourRole::Primary),
     RoleColour::of(ColourRole::Foreground), RoleColour::of(ColourRole::PrimaryForeground),
     RoleColour::of(ColourRole::Foreground)},
};

// Sizes of the on/off switch, in pixels, and its colours.
struct SwitchStyle {
  ThemedColours<SwitchColours> colours = kSwitchColours;
  int trackWidth = 32;
  int trackHeight = 18;
  int thumb = 16;
  int gap = 8;  // between the switch and its label
  TextStyle label{14.0, QFont::Medium};
  double slideMs = 150.0;
};

inline constexpr SwitchStyle kSwitch{};

// An on/off switch with its label beside it. A click on either, or Space, flips it;
// `toggled` reports the new state. Screen readers see a check box.
class Switch : public QAbstractButton, public AccessibleControl {
  Q_OBJECT

 public:
  Switch(const Palette& palette, Motion& motion, const QString& label, QWidget* parent = nullptr,
         const SwitchStyle& style = kSwitch);

  void setText(const QString& label);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

  QAccessible::Role accessibleRole() const override { return QAccessible::CheckBox; }
  void addAccessibleStates(QAccessible::State& state) const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void checkStateSet() override;
  bool hitButton(const QPoint& pos) const override;

 private:
  QRect trackRect() const;

  const Palette& m_palette;
  SwitchStyle m_style;
  Tween* m_slide;
  QPointer<FocusRing> m_ring;
};

}  // namespace keystrel::shell::ui
