#pragma once

#include <functional>

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringView>

class QPainter;
class QRegion;
class QSize;
class QWidget;

namespace keystrel::shell::ui {

// A widget's whole drawing kept between repaints: drawn again only after `forget`, or when
// the widget's size or pixel ratio changed.
class DrawingCache {
 public:
  enum class Cover { Transparent, Opaque };
  // An opaque drawing covers every pixel: it is kept without an alpha channel and copied onto
  // the widget rather than blended.
  explicit DrawingCache(Cover cover = Cover::Transparent) : m_cover(cover) {}

  void forget() { m_pixmap = QPixmap(); }
  // Draws the kept drawing onto the widget where `dirty` asks, making it first with `draw`
  // when needed.
  void paint(QWidget& widget, const QRegion& dirty, const std::function<void(QPainter&)>& draw);

 private:
  Cover m_cover;
  QPixmap m_pixmap;
};

// The name of a shared drawing, built from its parts without formatting numbers: text as it
// is, numbers and colours as raw code units, each part closed by a separator.
class DrawingKey {
 public:
  explicit DrawingKey(QStringView kind);
  DrawingKey& add(QStringView text);
  DrawingKey& add(const QString& text) { return add(QStringView(text)); }
  DrawingKey& add(double number);
  DrawingKey& add(const QColor& colour);
  const QString& text() const { return m_text; }

 private:
  void addUnits(quint64 bits);
  QString m_text;
};

// A small drawing shared through one bounded cache, which lets go of the least recently used
// first. `key` names everything the drawing depends on besides its size and pixel ratio, so
// equal drawings are made once and a changed one is never served stale. `draw` paints on a
// transparent pixmap of `size` logical pixels.
// The program draws in one window, so its pictures are wanted at one pixel ratio at a time:
// the first drawn at another ratio lets go of all the others, and the cache's room follows the
// ratio, the same share of the screen at any density.
QPixmap sharedDrawing(DrawingKey key, const QSize& size, qreal ratio,
                      const std::function<void(QPainter&)>& draw);

// What the shared drawings hold now.
struct SharedDrawingsHeld {
  int pictures = 0;
  qint64 bytes = 0;
  QList<qreal> ratios;  // each pixel ratio some picture is held for, once
};
SharedDrawingsHeld sharedDrawingsHeld();
// The most the shared drawings keep at a pixel ratio, in bytes.
qint64 sharedDrawingsRoom(qreal ratio);
// Lets go of every shared drawing.
void forgetSharedDrawings();

}  // namespace keystrel::shell::ui
