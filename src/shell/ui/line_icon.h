#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

#include "shell/palette_roles.h"

class QLabel;
class QWidget;

namespace keystrel::shell::ui {

// One of the embedded line icons, drawn in the given colour at size × size logical pixels.
// Callers keep the pixmap while the colour and size stay the same.
QPixmap lineIcon(const QString& name, const QColor& colour, int size, qreal devicePixelRatio);

class Palette;

// A label showing one line icon in a palette role, redrawn when the theme changes.
QLabel* lineIconLabel(const Palette& palette, const QString& name, ColourRole role, int size,
                      QWidget* parent);
// The icon a label of `lineIconLabel` shows; empty for any other label.
QString lineIconLabelName(const QLabel* label);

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
