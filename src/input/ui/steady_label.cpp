#include "input/ui/steady_label.h"

#include <QEvent>

namespace keystrel::input::ui {

SteadyLabel::SteadyLabel(QWidget* parent) : QLabel(parent) {
  holdSize();
}

void SteadyLabel::showText(const QString& text) {
  if (text == this->text()) return;
  // Set while the old size is still held: a fixed-size widget asks no layout to run again.
  setText(text);
  holdSize();
}

void SteadyLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) holdSize();
}

void SteadyLabel::holdSize() {
  const QSize wanted = sizeHint();
  if (minimumSize() != wanted || maximumSize() != wanted) setFixedSize(wanted);
}

}  // namespace keystrel::input::ui
