/*
 * Answers repeated height questions from a small ring of recent widths, which heightForWidth()
 * empties when a compared input differs and changeEvent() empties on a style or font change.
 */
#include "shell/ui/controls/wrapped_label.h"

#include <QEvent>

namespace keystrel::shell::ui {

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setWordWrap(true);
}

WrappedLabel::Measure WrappedLabel::measureNow() const {
  return {text(), font(), contentsMargins(), margin(), indent(), wordWrap(), textFormat()};
}

void WrappedLabel::forget() const {
  m_heights.fill({});
  m_next = 0;
}

int WrappedLabel::heightForWidth(int width) const {
  // This check has to come before the search, or a height measured for the old text could be
  // returned.
  if (Measure now = measureNow(); !(now == m_measure)) {
    m_measure = std::move(now);
    forget();
  }
  for (const Remembered& known : m_heights) {
    if (known.width == width) return known.height;
  }
  const int height = QLabel::heightForWidth(width);
  m_heights[m_next] = {width, height};
  // Wraps round to replace the oldest entry: after slot 3 comes (3 + 1) % 4 = 0, so a fifth width
  // overwrites the first.
  m_next = (m_next + 1) % m_heights.size();
  return height;
}

void WrappedLabel::changeEvent(QEvent* event) {
  // A style sheet or style can change the room around the text without changing the font.
  if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) forget();
  QLabel::changeEvent(event);
}

QLabel* wrappedLabel(const QString& text, const Palette& palette, const TextStyle& style,
                     QWidget* parent) {
  auto* label = new WrappedLabel(text, parent);
  applyTextStyle(label, palette, style);
  return label;
}

}  // namespace keystrel::shell::ui
