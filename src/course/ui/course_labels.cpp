#include "course/ui/course_labels.h"

#include <QLabel>

#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"

namespace keystrel::course::ui {

QLabel* styledLabel(const QString& text, const shell::ui::Palette& palette,
                    const shell::ui::TextStyle& style, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  shell::ui::applyTextStyle(label, palette, style);
  return label;
}

QLabel* passiveLabel(const QString& text, const shell::ui::Palette& palette,
                     const shell::ui::TextStyle& style, QWidget* parent) {
  QLabel* label = styledLabel(text, palette, style, parent);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  // A button gives its children the button text role; the style sets the window text.
  label->setForegroundRole(QPalette::WindowText);
  return label;
}

}  // namespace keystrel::course::ui
