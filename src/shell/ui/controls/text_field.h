#pragma once

#include <QLineEdit>
#include <QPointer>

#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/role_colour.h"
#include "shell/ui/controls/text_style.h"

namespace keystrel::shell::ui {

class FocusRing;
class Palette;

struct TextFieldColours {
  RoleColour fill;
  RoleColour edge;
  RoleColour invalidEdge;
  RoleColour text;
};

inline constexpr ThemedColours<TextFieldColours> kTextFieldColours{
    {RoleColour::of(ColourRole::Background), RoleColour::of(ColourRole::Input),
     RoleColour::of(ColourRole::Destructive), RoleColour::of(ColourRole::Foreground)},
    {RoleColour::of(ColourRole::Input, 0.3), RoleColour::of(ColourRole::Input),
     RoleColour::of(ColourRole::Destructive), RoleColour::of(ColourRole::Foreground)},
};

struct TextFieldStyle {
  ThemedColours<TextFieldColours> colours = kTextFieldColours;
  int height = 36;
  int width = 0;  // 0: as wide as the layout gives
  int paddingX = 12;
  TextStyle text{14.0};
  double radius = kRadiusMedium;
};

inline constexpr TextFieldStyle kTextField{};

// A one-line text field drawn in the theme's colours; marked invalid, its edge turns the
// warning colour and screen readers hear the reason.
class TextField : public QLineEdit {
  Q_OBJECT

 public:
  TextField(const Palette& palette, const QString& accessibleName, QWidget* parent = nullptr,
            const TextFieldStyle& style = kTextField);

  // Empty `reason` makes it valid again.
  void setInvalid(const QString& reason);
  bool isInvalid() const { return !m_invalidReason.isEmpty(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();

  const Palette& m_palette;
  TextFieldStyle m_style;
  QString m_invalidReason;
  QPointer<FocusRing> m_ring;
};

}  // namespace keystrel::shell::ui
