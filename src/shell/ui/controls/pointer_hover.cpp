/*
 * Checks Qt's under-mouse flag against the cursor's present position, mapped into the widget's own
 * coordinates.
 */
#include "shell/ui/controls/pointer_hover.h"

#include <QCursor>
#include <QWidget>

namespace keystrel::shell::ui {

bool isPointerOver(const QWidget& widget) {
  return widget.isVisible() && widget.underMouse() &&
         widget.rect().contains(widget.mapFromGlobal(QCursor::pos()));
}

}  // namespace keystrel::shell::ui
