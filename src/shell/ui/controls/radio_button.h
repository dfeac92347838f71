#pragma once

#include <QAbstractButton>
#include <QPointer>

#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/role_colour.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"

namespace keystrel::shell::ui {

class FocusRing;
class Palette;

struct RadioButtonColours {
  RoleColour fill;  // inside the circle, or the segment
  RoleColour edge;
  RoleColour checkedEdge;
  RoleColour dot;
  RoleColour label;
  RoleColour checkedFill = RoleColour::none();  // segments only
  RoleColour checkedLabel = label;
};

inline constexpr ThemedColours<RadioButtonColours> kRadioButtonColours{
    {RoleColour::none(), RoleColour::of(ColourRole::Input), RoleColour::of(ColourRole::Primary),
     RoleColour::of(ColourRole::Primary), RoleColour::of(ColourRole::Foreground)},
    {RoleColour::of(ColourRole::Input, 0.3), RoleColour::of(ColourRole::Input),
     RoleColour::of(ColourRole::Primary), RoleColour::of(ColourRole::Primary),
     RoleColour::of(ColourRole::Foreground)},
};

// A chosen segment is filled like a primary button, the others like outline buttons.
inline constexpr ThemedColours<RadioButtonColours> kSegmentColours{
    {RoleColour::of(ColourRole::Background), RoleColour::of(ColourRole::Border),
     RoleColour::of(ColourRole::Primary), RoleColour::none(),
     RoleColour::of(ColourRole::Foreground), RoleColour::of(ColourRole::Primary),
     RoleColour::of(ColourRole::PrimaryForeground)},
    {RoleColour::of(ColourRole::Input, 0.3), RoleColour::of(ColourRole::Input),
     RoleColour::of(ColourRole::Primary), RoleColour::none(),
     RoleColour::of(ColourRole::Foreground), RoleColour::of(ColourRole::Primary),
     RoleColour::of(ColourRole::PrimaryForeground)},
};

// A chosen segment held down like a selected toggle button, the others like outline buttons.
inline constexpr ThemedColours<RadioButtonColours> kHeldSegmentColours{
    {RoleColour::of(ColourRole::Background), RoleColour::of(ColourRole::Border),
     RoleColour::of(ColourRole::Foreground, 0.4), RoleColour::none(),
     RoleColour::of(ColourRole::Foreground), RoleColour::of(ColourRole::Accent),
     RoleColour::of(ColourRole::AccentForeground)},
    {RoleColour::of(ColourRole::Input, 0.3), RoleColour::of(ColourRole::Input),
     RoleColour::of(ColourRole::Foreground, 0.4), RoleColour::none(),
     RoleColour::of(ColourRole::Foreground), RoleColour::of(ColourRole::Accent),
     RoleColour::of(ColourRole::AccentForeground)},
};

// Sizes of one option of a radio group, in pixels, and its colours.
struct RadioButtonStyle {
  ThemedColours<RadioButtonColours> colours = kRadioButtonColours;
  bool segment = false;  // a labelled box in a row rather than a circle and its label
  int circle = 16;
  int dot = 8;
  int gap = 8;  // between the circle and the label
  TextStyle label{14.0};
  TextStyle segmentLabel{14.0, QFont::Medium};  // drawn in a segment's box
  int segmentHeight = 32;
  int segmentPaddingX = 12;
  double radius = kRadiusLarge;
  int spacing = kSpace3;  // between the options of a group
};

inline constexpr RadioButtonStyle kRadioButton{};
inline constexpr RadioButtonStyle kSegment{
    .colours = kSegmentColours, .segment = true, .spacing = kSpace1_5};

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
  void paintSegment(QPainter& painter, const RadioButtonColours& colours);

  const Palette& m_palette;
  RadioButtonStyle m_style;
  QPointer<FocusRing> m_ring;
};

}  // namespace keystrel::shell::ui
