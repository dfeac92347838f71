#pragma once

class QWidget;

namespace keystrel::shell::ui {

// Whether the pointer is over the widget now. Qt's under-mouse flag changes only when the
// pointer moves, so a control that slid away from under a still pointer would keep it.
bool isPointerOver(const QWidget& widget);

}  // namespace keystrel::shell::ui
