#pragma once

#include <QAbstractButton>

#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/role_colour.h"
#include "shell/ui/line_icon.h"

namespace keystrel::shell::ui {
struct AppContext;
class FocusRing;
}  // namespace keystrel::shell::ui

namespace keystrel::keyboard::ui {

struct ChooserTabColours {
  shell::ui::RoleColour fill;
  shell::ui::RoleColour hoverFill;  // also while pressed
  shell::ui::RoleColour edge;       // 1 px border
  shell::ui::RoleColour text;       // the icon and the layout's id
};

// Sizes and colours of the keyboard chooser's tab.
struct ChooserTabStyle {
  int width = 34;  // 2.125 rem, the room the content keeps free
  int height = 76;
  int iconPx = 16;
  int iconGap = 6;  // between the icon and the id
  double textPx = 10.0;
  double radius = shell::ui::kRadiusLarge;
  shell::ui::ThemedColours<ChooserTabColours> colours;
};

namespace chooser_tab_colours {
using shell::ColourRole;
using shell::ui::RoleColour;
inline constexpr ChooserTabColours kPlain{
    RoleColour::of(ColourRole::Card), RoleColour::of(ColourRole::Muted),
    RoleColour::of(ColourRole::Border), RoleColour::of(ColourRole::Foreground)};
}  // namespace chooser_tab_colours

inline constexpr ChooserTabStyle kChooserTab{
    .colours = {chooser_tab_colours::kPlain, chooser_tab_colours::kPlain}};

// The tab on the window's right edge that names the chosen keyboard ("US", "DE") and opens
// the sheet to change it.
class KeyboardChooserTab : public QAbstractButton, public shell::ui::AccessibleControl {
  Q_OBJECT
 public:
  explicit KeyboardChooserTab(shell::ui::AppContext& context, QWidget* parent = nullptr,
                              const ChooserTabStyle& style = kChooserTab);
  QSize sizeHint() const override;
  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void refresh();
  // Rounded on the left only: the right side runs off the window's edge.
  QRectF bodyRect() const;

  shell::ui::AppContext& m_context;
  ChooserTabStyle m_style;
  shell::ui::CachedLineIcon m_icon;
  shell::ui::FocusRing* m_ring;
};

}  // namespace keystrel::keyboard::ui
