#include "course/ui/course_labels.h"

#include <QLabel>

#include "shell/ui/controls/text_style.h"

namespace keystrel::course::ui {

QLabel* wrappedLabel(const QString& text, const shell::ui::Palette& palette,
                     const shell::ui::TextStyle& style, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  shell::ui::applyTextStyle(label, palette, style);
  return label;
}

QLabel* passiveLabel(const QString& text, const shell::ui::Palette& palette,
                     const shell::ui::TextStyle& style, QWidget* parent) {
  QLabel* label = wrappedLabel(text, palette, style, parent);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

}  // namespace keystrel::course::ui
