#pragma once

#include <QAbstractButton>
#include <QPointer>

#include "shell/ui/controls/accessible_control.h"

namespace keystrel::shell::ui {

class FocusRing;
class Motion;
class Palette;
class Tween;

// Sizes of the on/off switch, in pixels.
struct SwitchStyle {
  int trackWidth = 32;
  int trackHeight = 18;
  int thumb = 16;
  int gap = 8;  // between the switch and its label
  double textPx = 14.0;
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
