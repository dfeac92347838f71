#include "shell/ui/drawing_cache.h"

#include <QPainter>
#include <QWidget>

namespace keystrel::shell::ui {

void DrawingCache::paint(QWidget& widget, const std::function<void(QPainter&)>& draw) {
  if (widget.size().isEmpty()) return;
  const qreal ratio = widget.devicePixelRatioF();
  if (m_pixmap.isNull() || m_pixmap.size() != widget.size() * ratio ||
      m_pixmap.devicePixelRatio() != ratio) {
    m_pixmap = QPixmap(widget.size() * ratio);
    m_pixmap.setDevicePixelRatio(ratio);
    m_pixmap.fill(Qt::transparent);
    QPainter painter(&m_pixmap);
    draw(painter);
  }
  QPainter painter(&widget);
  painter.drawPixmap(0, 0, m_pixmap);
}

}  // namespace keystrel::shell::ui
