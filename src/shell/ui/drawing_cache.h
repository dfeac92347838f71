#pragma once

#include <functional>

#include <QPixmap>

class QPainter;
class QWidget;

namespace keystrel::shell::ui {

// A widget's whole drawing kept between repaints: drawn again only after `forget`, or when
// the widget's size or pixel ratio changed.
class DrawingCache {
 public:
  void forget() { m_pixmap = QPixmap(); }
  // Draws the kept drawing onto the widget, making it first with `draw` when needed.
  void paint(QWidget& widget, const std::function<void(QPainter&)>& draw);

 private:
  QPixmap m_pixmap;
};

}  // namespace keystrel::shell::ui
