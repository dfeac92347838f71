/*
 * Holds two widgets in one box layout and turns that layout between a column and a row as the
 * width changes. Each resize compares the new width with the fixed least width, and isSideBySide
 * reads the answer back from the layout, so no separate flag can drift from it.
 */
#include "course/ui/side_by_side.h"

#include <QBoxLayout>
#include <QResizeEvent>

namespace keystrel::course::ui {

SideBySide::SideBySide(QWidget* first, QWidget* second, int leastWidth, int firstStretch,
                       int secondStretch, int spacing, QWidget* parent)
    : QWidget(parent)
    , m_row(new QBoxLayout(QBoxLayout::TopToBottom, this))
    , m_leastWidth(leastWidth) {
  m_row->setContentsMargins(0, 0, 0, 0);
  m_row->setSpacing(spacing);
  // The stretches work along the layout's current direction, so they divide the width only in a
  // row.
  m_row->addWidget(first, firstStretch, Qt::AlignTop);
  m_row->addWidget(second, secondStretch, Qt::AlignTop);
}

bool SideBySide::isSideBySide() const {
  return m_row->direction() == QBoxLayout::LeftToRight;
}

void SideBySide::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The limit itself counts as room: with a least width of 600, 600 gives a row and 599 a column.
  const QBoxLayout::Direction direction =
      event->size().width() >= m_leastWidth ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  if (m_row->direction() != direction) m_row->setDirection(direction);
}

}  // namespace keystrel::course::ui
