#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

namespace keystrel::shell::ui {

// One of the embedded line icons, drawn in the given colour at size × size logical pixels.
// Callers keep the pixmap while the colour and size stay the same.
QPixmap lineIcon(const QString& name, const QColor& colour, int size, qreal devicePixelRatio);

}  // namespace keystrel::shell::ui
