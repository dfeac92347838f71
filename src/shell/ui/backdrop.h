#pragma once

#include <optional>

#include "shell/palette_roles.h"

class QPainter;
class QRect;
class QWidget;

namespace keystrel::shell::ui {

class Palette;

// A flat colour a widget fills behind its drawing, for a widget that lies on a surface of
// that colour. Filling every pixel makes the widget opaque to Qt, whose repaints then start
// at it instead of drawing every widget beneath first.
class Backdrop {
 public:
  void set(QWidget& widget, ColourRole role);
  bool isSet() const { return m_role.has_value(); }
  void paint(QPainter& painter, const QRect& rect, const Palette& palette) const;

 private:
  std::optional<ColourRole> m_role;
};

}  // namespace keystrel::shell::ui
