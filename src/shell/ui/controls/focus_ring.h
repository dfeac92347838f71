#pragma once

#include <optional>

#include <QList>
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
// click). It lives above the control's containers, in the nearest ancestor that really clips
// (the window, or the page a scroll area moves), so no group or row cuts it short; it follows
// the control's geometry, stacking and ancestry on its own. The gap between the control and
// the ring is filled with the page colour, so the ring stands out on any fill of the control.
class FocusRing : public QWidget {
  Q_OBJECT

 public:
  FocusRing(const Palette& palette, QWidget* target, const FocusRingStyle& style = kFocusOutline);

  // The outlined shape in the target's coordinates, by default the whole target.
  void setShape(const QRectF& rect, double radius);
  void setRadius(double radius);
  // Whether the target has keyboard focus now.
  bool isActive() const { return m_active; }
  QWidget* target() const { return m_target; }
  const FocusRingStyle& style() const { return m_style; }
  // The outer edge of the ring, in the coordinates of the widget it lives in.
  QRectF outline() const;

 Q_SIGNALS:
  void activeChanged(bool active);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void followFocus(const QEvent& event);
  void setActive(bool active);
  void adoptHost();
  void follow();
  void stackAboveTarget();
  QRectF shapeInTarget() const;
  QPointF targetOrigin() const;  // the target's top left in the host's coordinates
  QWidget* hostFor() const;
  QWidget* branchOfTarget() const;  // the host's child that holds the target

  const Palette& m_palette;
  QPointer<QWidget> m_target;
  FocusRingStyle m_style;
  std::optional<QRectF> m_shape;
  double m_radius = 0.0;
  bool m_active = false;
  bool m_hadKeyboardFocus = false;
  QList<QPointer<QWidget>> m_watched;  // the target's ancestors up to the host
};

}  // namespace keystrel::shell::ui
