#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

namespace keystrel::shell::ui {

// One of the embedded line icons, drawn in the given colour at size × size logical pixels.
// Callers keep the pixmap while the colour and size stay the same.
QPixmap lineIcon(const QString& name, const QColor& colour, int size, qreal devicePixelRatio);

// Keeps the last icon a widget drew, so repainting does not render the drawing again.
class CachedLineIcon {
 public:
  const QPixmap& get(const QString& name, const QColor& colour, int size, qreal devicePixelRatio);

 private:
  QString m_name;
  QColor m_colour;
  int m_size = 0;
  qreal m_ratio = 0;
  QPixmap m_pixmap;
};

}  // namespace keystrel::shell::ui
