#pragma once

#include <QLayout>
#include <QList>

namespace keystrel::shell::ui {

// Rows of chips, pills, buttons or cards that wrap to the width they are given: items go left
// to right and start a new row when the next one would not fit, so the height follows the
// width. Hidden items take no room.
class FlowLayout : public QLayout {
 public:
  enum class Widths {
    Natural,       // each item as wide as it asks, at most the whole row
    EqualColumns,  // as many equal columns as fit, never narrower than the widest item's minimum
  };

  explicit FlowLayout(QWidget* parent = nullptr, int horizontalSpacing = 8, int verticalSpacing = 8,
                      Widths widths = Widths::Natural);
  ~FlowLayout() override;

  int horizontalSpacing() const { return m_horizontalSpacing; }
  int verticalSpacing() const { return m_verticalSpacing; }
  void setHorizontalSpacing(int spacing);
  void setVerticalSpacing(int spacing);
  // Both spacings at once.
  void setSpacing(int spacing) override;
  int spacing() const override { return m_horizontalSpacing; }
  void setWidths(Widths widths);

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(m_items.size()); }
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;
  void invalidate() override;

 private:
  struct Cell {
    QLayoutItem* item;
    QRect rect;
  };
  QList<QLayoutItem*> shownItems() const;
  int columnWidth(const QList<QLayoutItem*>& items, int width) const;
  // Places the items in `width` from the origin; returns the height they take.
  int arrange(int width, QList<Cell>* cells) const;

  QList<QLayoutItem*> m_items;
  int m_horizontalSpacing;
  int m_verticalSpacing;
  Widths m_widths;
  mutable int m_cachedWidth = -1;
  mutable int m_cachedHeight = 0;
  mutable QSize m_cachedHint;     // invalid until asked
  mutable QSize m_cachedMinimum;  // invalid until asked
};

}  // namespace keystrel::shell::ui
