#pragma once

#include <optional>

#include <QPointer>
#include <QWidget>

namespace keystrel::shell::ui {

class Palette;

// How a keyboard-focus ring sits around its control, in pixels.
struct FocusRingStyle {
  double width = 2.0;    // thickness of the ring
  double offset = 2.0;   // gap between the control's edge and the ring
  double opacity = 1.0;  // of the ring colour
};

// The outline most controls show for keyboard focus.
inline constexpr FocusRingStyle kFocusOutline{2.0, 2.0, 1.0};
// The soft halo around buttons, which also edge themselves in the ring colour.
inline constexpr FocusRingStyle kFocusHalo{3.0, 0.0, 0.5};

// Draws a ring around a control while it has focus that came from the keyboard (not from a
// click). It is laid over the control as a sibling, or as a child of a farther ancestor when
// the control's own parent has no room for the whole ring, so it can reach outside the
// control's rectangle; it follows the control's geometry, stacking and parent on its own.
class FocusRing : public QWidget {
  Q_OBJECT

 public:
  FocusRing(const Palette& palette, QWidget* target, const FocusRingStyle& style = kFocusOutline);

  // The outlined shape in the target's coordinates, by default the whole target.
  void setShape(const QRectF& rect, double radius);
  void setRadius(double radius);
  // Whether the target has keyboard focus now.
  bool isActive() const { return m_active; }

 Q_SIGNALS:
  void activeChanged(bool active);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void setActive(bool active);
  void adoptTargetParent();
  void follow();
  // The nearest ancestor of the target with room for all of `area` (given in the target's
  // coordinates), never leaving a scrolled view, which must cut the ring off with its content.
  QWidget* roomyAncestor(const QRect& area) const;
  void watchAncestors(bool watch);
  void stackAboveTarget();
  QPointF targetOrigin() const;
  QRectF shapeInTarget() const;

  const Palette& m_palette;
  QPointer<QWidget> m_target;
  // The target's ancestors below this ring's parent, whose moves move the target too.
  QList<QPointer<QWidget>> m_watched;
  FocusRingStyle m_style;
  std::optional<QRectF> m_shape;
  double m_radius = 0.0;
  bool m_active = false;
  bool m_hadKeyboardFocus = false;
};

}  // namespace keystrel::shell::ui
