/*
 * Lays items out in wrapping rows, with `arrange` behind both measuring and placing.
 * heightForWidth runs it only for the height, while setGeometry also collects the rectangles and
 * applies them, so the height asked for matches the rows shown. Sizes are cached until
 * `invalidate`, which the setters, addItem and takeAt call because each can change them. The
 * layout owns its items until takeAt hands one back.
 */
#include "shell/ui/flow_layout.h"

#include <algorithm>

#include <QWidget>

namespace keystrel::shell::ui {
namespace {

int boundedHeight(const QLayoutItem& item, int width) {
  if (item.hasHeightForWidth()) return item.heightForWidth(width);
  return std::clamp(item.sizeHint().height(), item.minimumSize().height(),
                    item.maximumSize().height());
}

int naturalWidth(const QLayoutItem& item) {
  return std::clamp(item.sizeHint().width(), item.minimumSize().width(),
                    item.maximumSize().width());
}

}  // namespace

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing, Widths widths)
    : QLayout(parent)
    , m_horizontalSpacing(horizontalSpacing)
    , m_verticalSpacing(verticalSpacing)
    , m_widths(widths) {
  setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
  // QLayout leaves deleting the items to its subclass. takeAt returns null once the list is empty,
  // which ends the loop.
  while (QLayoutItem* item = takeAt(0))
    delete item;
}

void FlowLayout::setHorizontalSpacing(int spacing) {
  m_horizontalSpacing = spacing;
  invalidate();
}

void FlowLayout::setVerticalSpacing(int spacing) {
  m_verticalSpacing = spacing;
  invalidate();
}

void FlowLayout::setSpacing(int spacing) {
  m_horizontalSpacing = spacing;
  m_verticalSpacing = spacing;
  invalidate();
}

void FlowLayout::setWidths(Widths widths) {
  m_widths = widths;
  invalidate();
}

void FlowLayout::addItem(QLayoutItem* item) {
  m_items.append(item);
  invalidate();
}

QLayoutItem* FlowLayout::itemAt(int index) const {
  return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
  if (index < 0 || index >= m_items.size()) return nullptr;
  QLayoutItem* item = m_items.takeAt(index);
  invalidate();
  return item;
}

void FlowLayout::invalidate() {
  // No real width is -1, so the next heightForWidth measures afresh. A default QSize is invalid,
  // which tells minimumSize and sizeHint to do the same.
  m_cachedWidth = -1;
  m_cachedHint = {};
  m_cachedMinimum = {};
  QLayout::invalidate();
}

QList<QLayoutItem*> FlowLayout::shownItems() const {
  QList<QLayoutItem*> shown;
  for (QLayoutItem* item : m_items) {
    if (!item->isEmpty()) shown.append(item);
  }
  return shown;
}

int FlowLayout::columnWidth(const QList<QLayoutItem*>& items, int width) const {
  // Starting at 1 keeps the divisor below above zero when the spacing and the minimum widths are
  // all 0.
  int widest = 1;
  for (const QLayoutItem* item : items)
    widest = std::max(widest, item->minimumSize().width());
  // The last column has no gap after it, so one gap is added to the width first. With width 400,
  // spacing 8 and a widest minimum of 120, 408 / 128 gives 3 columns of (400 - 16) / 3 = 128.
  const int fits = (width + m_horizontalSpacing) / (widest + m_horizontalSpacing);
  // Never more columns than items: two items in that width get 196 each. `items` must not be
  // empty, or the upper bound would fall below the lower; `arrange` returns before that.
  const int columns = std::clamp(fits, 1, static_cast<int>(items.size()));
  return std::max(0, (width - (columns - 1) * m_horizontalSpacing) / columns);
}

int FlowLayout::arrange(int width, QList<Cell>* cells) const {
  const QList<QLayoutItem*> items = shownItems();
  if (items.isEmpty()) return 0;
  const bool equal = m_widths == Widths::EqualColumns;
  const int column = equal ? columnWidth(items, width) : 0;

  int top = 0;
  QList<Cell> row;
  int rowHeight = 0;
  // The tallest item sets the row's height, so cells wait in `row` until its last item is known.
  // In a row 40 high, a chip of 24 then moves down by 8.
  const auto finishRow = [&] {
    for (Cell& cell : row) {
      // Cards in columns line up as one height; anything else sits centred in its row.
      if (equal)
        cell.rect.setHeight(rowHeight);
      else
        cell.rect.moveTop(top + (rowHeight - cell.rect.height()) / 2);
      if (cells) cells->append(cell);
    }
    top += rowHeight + m_verticalSpacing;
    row.clear();
    rowHeight = 0;
  };
  int x = 0;
  for (QLayoutItem* item : items) {
    const int itemWidth = equal ? column : std::min(naturalWidth(*item), width);
    // The first item of a row never wraps, so one as wide as the row is still placed. `x` already
    // includes the gap: at width 200 and spacing 8, a 90 wide item leaves room for exactly 102.
    if (!row.isEmpty() && x + itemWidth > width) {
      finishRow();
      x = 0;
    }
    const int itemHeight = boundedHeight(*item, itemWidth);
    row.append({item, QRect(x, top, itemWidth, itemHeight)});
    rowHeight = std::max(rowHeight, itemHeight);
    x += itemWidth + m_horizontalSpacing;
  }
  finishRow();
  // Each row adds a gap below itself, and the last one is taken off: two rows of 30 with spacing 8
  // reach 76 and return 68.
  return top - m_verticalSpacing;
}

int FlowLayout::heightForWidth(int width) const {
  if (width != m_cachedWidth) {
    const QMargins margins = contentsMargins();
    m_cachedHeight = arrange(width - margins.left() - margins.right(), nullptr) + margins.top() +
                     margins.bottom();
    m_cachedWidth = width;
  }
  return m_cachedHeight;
}

// Rows can wrap down to one item each, so the largest single item is enough; the height of further
// rows comes from heightForWidth.
QSize FlowLayout::minimumSize() const {
  if (m_cachedMinimum.isValid()) return m_cachedMinimum;
  QSize size(0, 0);
  for (const QLayoutItem* item : shownItems())
    size = size.expandedTo(item->minimumSize());
  const QMargins margins = contentsMargins();
  m_cachedMinimum =
      size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
  return m_cachedMinimum;
}

QSize FlowLayout::sizeHint() const {
  if (m_cachedHint.isValid()) return m_cachedHint;
  const QList<QLayoutItem*> items = shownItems();
  int width = 0;
  int widest = 0;
  int height = 0;
  for (const QLayoutItem* item : items) {
    width += naturalWidth(*item);
    widest = std::max(widest, item->minimumSize().width());
    height = std::max(height, boundedHeight(*item, naturalWidth(*item)));
  }
  // The width at which each item gets its own column: minimums of 100, 80 and 120 with spacing 8
  // give 360 + 16 = 376, which columnWidth splits into 3.
  if (m_widths == Widths::EqualColumns) width = widest * static_cast<int>(items.size());
  if (!items.isEmpty()) width += (static_cast<int>(items.size()) - 1) * m_horizontalSpacing;
  const QMargins margins = contentsMargins();
  m_cachedHint = {width + margins.left() + margins.right(),
                  height + margins.top() + margins.bottom()};
  return m_cachedHint;
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  const QRect inner = rect.marginsRemoved(contentsMargins());
  QList<Cell> cells;
  arrange(inner.width(), &cells);
  for (const Cell& cell : cells)
    cell.item->setGeometry(cell.rect.translated(inner.topLeft()));
}

}  // namespace keystrel::shell::ui
