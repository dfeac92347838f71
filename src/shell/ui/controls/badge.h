#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/role_colour.h"
#include "shell/ui/line_icon.h"

namespace keystrel::shell::ui {

class Palette;

struct BadgeColours {
  RoleColour fill;
  RoleColour content;  // the icon and the text
};

struct BadgeStyle {
  ThemedColours<BadgeColours> colours;
};

// A success: the success colour on a faint wash of itself.
inline constexpr BadgeStyle kSuccessBadge{{
    {RoleColour::of(ColourRole::Success, 0.12), RoleColour::of(ColourRole::Success)},
    {RoleColour::of(ColourRole::Success, 0.18), RoleColour::of(ColourRole::Success)},
}};

// A small pill that marks something worth a glance, such as a new personal best: an icon (or
// none) and a few words. Read by screen readers as its words.
class Badge : public QWidget, public AccessibleControl {
  Q_OBJECT

 public:
  Badge(const Palette& palette, const QString& text, const QString& iconName,
        const BadgeStyle& style, QWidget* parent = nullptr);

  QString text() const { return m_text; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const BadgeColours& colours() const;
  // The icon and its gap; none without an icon.
  int iconRoom() const;

  const Palette& m_palette;
  QString m_text;
  QString m_iconName;
  BadgeStyle m_style;
  QFont m_font;
  CachedLineIcon m_icon;
};

}  // namespace keystrel::shell::ui
