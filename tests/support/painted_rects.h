#pragma once

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPaintEvent>
#include <QRect>
#include <QWidget>

namespace keystrel::testing {

// The areas a widget is asked to draw, one for each paint event.
class PaintedRects : public QObject {
 public:
  explicit PaintedRects(QWidget* widget) { widget->installEventFilter(this); }
  QList<QRect> rects;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) rects.append(static_cast<QPaintEvent*>(event)->rect());
    return false;
  }
};

}  // namespace keystrel::testing
