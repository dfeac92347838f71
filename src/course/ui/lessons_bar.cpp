/*
 * Draws course progress as a rounded bar and reports the same figures to screen readers.
 * setLessons() is the one way in: it stores the counts, then announces the new value and asks for
 * a repaint.
 */
#include "course/ui/lessons_bar.h"

#include <QPainter>
#include <QPainterPath>

#include "shell/ui/controls/spacing.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::course::ui {

LessonsBar::LessonsBar(const shell::ui::Palette& palette, QWidget* parent)
    : QWidget(parent), m_palette(palette) {
  installAccessibility();
  setAccessibleName(QStringLiteral("Lessons completed"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  shell::ui::repaintOnThemeChange(this, palette);
}

void LessonsBar::setLessons(int completed, int total) {
  if (completed == m_completed && total == m_total) return;
  m_completed = completed;
  // At least 1, because paintEvent() divides by it: zero lessons out of zero gives an empty bar.
  m_total = std::max(total, 1);
  notifyValueChange(this, m_completed);
  update();
}

QSize LessonsBar::sizeHint() const {
  return {200, shell::ui::kSpace2};
}

void LessonsBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF track(rect());
  // Half the height makes the ends full half circles.
  const double radius = track.height() / 2;
  QPainterPath whole;
  whole.addRoundedRect(track, radius, radius);
  painter.fillPath(whole, m_palette.color(shell::ColourRole::Border));
  if (m_completed <= 0) return;
  QRectF done = track;
  // With 3 of 10 lessons done, a bar 200 wide is filled for 60.
  done.setWidth(track.width() * m_completed / m_total);
  QPainterPath filled;
  filled.addRoundedRect(done, radius, radius);
  painter.fillPath(filled, m_palette.color(shell::ColourRole::Primary));
}

}  // namespace keystrel::course::ui
