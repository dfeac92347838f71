#pragma once

#include <functional>

#include "shell/ui/controls/overlay.h"
#include "shell/ui/controls/overlay_panel.h"

namespace keystrel::shell::ui {

// A small surface drawn over the window that takes neither the pointer nor the focus: the one
// form of every tooltip, whether it holds a control's line of text or a chart's rows.
class Bubble : public Overlay {
  Q_OBJECT

 public:
  // Where the bubble of `size` stands in the window's `area`; it is then kept wholly inside.
  using Placement = std::function<QPoint(QSize size, const QRect& area)>;

  // `content` fills the bubble inside `padding`; the bubble takes it over.
  Bubble(const Palette& palette, Motion& motion, QWidget* host, const OverlayPanelStyle& style,
         QWidget* content, QMargins padding);

  // Shows the bubble (or moves it, when shown) where `placement` puts it.
  void showAt(Placement placement);
  QWidget* content() const { return m_content; }

 protected:
  QRect panelGeometry(const QRect& area, double progress) const override;

 private:
  QWidget* m_content;
  Placement m_placement;
};

}  // namespace keystrel::shell::ui
