/*
 * Compares the height of the widget's top-level window with the limit, which itself counts as
 * compact.
 */
#include "shell/ui/compact_window.h"

#include <QWidget>

namespace keystrel::shell::ui {

bool isCompactWindow(const QWidget* widget) {
  const QWidget* top = widget ? widget->window() : nullptr;
  return top && top->height() <= kCompactWindowHeight;
}

}  // namespace keystrel::shell::ui
