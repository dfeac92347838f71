/*
 * Presents a grid control to assistive technology as a table whose rows and cells are accessible
 * objects with no widget behind them. The table makes a row or cell when it is first asked for,
 * registers it with Qt and keeps its id in m_parts, so later requests for the same position return
 * the same object. Parts call back into the table, and through it the grid, for their parent,
 * children, text and geometry. They hold a plain reference to the table, whose destructor deletes
 * them, so no part may be used after that.
 */
#include "shell/ui/controls/accessible_grid.h"

#include <QLabel>
#include <QPointer>

namespace keystrel::shell::ui {
namespace {

// Stands for the header row when used as a row, and for the row itself when used as a column in
// partKey. It has to stay -1: partKey adds one to both numbers, and child() reaches the header row
// by subtracting one from index 0.
constexpr int kWholeRow = -1;

// Packs a position into one hash key, row in the high half and column in the low. Adding one turns
// -1 into 0, so a row's own key has a low half of 0 and never meets a cell's. The header row gives
// 0, row 0 gives 0x100000000, and the cell at row 0, column 2 gives 0x100000003.
quint64 partKey(int row, int column) {
  return (static_cast<quint64>(static_cast<quint32>(row + 1)) << 32) |
         static_cast<quint32>(column + 1);
}

// Screen coordinates, as accessibility clients expect. Without a widget the rectangle is null: it
// contains no point and adds nothing to a union.
QRect screenRect(const QWidget* widget) {
  if (!widget) return {};
  return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// The parts of a table have no widget of their own; they point back to the table.
class TablePart : public QAccessibleInterface {
 public:
  TablePart(const TableAccessible& table, int row)
      : m_table(table), m_widget(table.tableWidget()), m_row(row) {}

  // The QPointer turns null when the table's widget is destroyed, so a part still held by a client
  // then reports itself invalid.
  bool isValid() const override { return !m_widget.isNull(); }
  // With no QObject to watch, Qt cannot discard a part by itself; the table has to delete it by
  // id.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return m_table.window(); }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::State state() const override {
    // Follows the visibility of the whole table, not that of a single cell's widget.
    QAccessible::State state;
    if (!m_widget || !m_widget->isVisible()) state.invisible = true;
    return state;
  }

 protected:
  const TableAccessible& m_table;
  QPointer<QWidget> m_widget;
  int m_row;  // kWholeRow: the header row
};

// One position in the grid, header cells included. It stores the position rather than the widget
// and looks the widget up on each call, so it follows a grid that puts another widget there.
class TableCell : public TablePart, public QAccessibleTableCellInterface {
 public:
  TableCell(const TableAccessible& table, int row, int column)
      : TablePart(table, row), m_column(column) {}

  QWidget* cellWidget() const {
    if (!m_widget) return nullptr;
    return m_row == kWholeRow ? m_table.grid().headerWidget(m_column)
                              : m_table.grid().cellWidget(m_row, m_column);
  }

  QAccessibleInterface* parent() const override { return m_table.rowAt(m_row); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? cellText(cellWidget()) : QString();
  }
  QRect rect() const override { return screenRect(cellWidget()); }
  QAccessible::Role role() const override {
    return m_row == kWholeRow ? QAccessible::ColumnHeader : QAccessible::Cell;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast matters: the second base class lies at another address than the first, and the
    // caller turns the void pointer straight back into the cell interface.
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    // A header cell has no header above it, so it does not list itself.
    if (m_row == kWholeRow) return {};
    return {m_table.gridCell(kWholeRow, m_column)};
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return m_column; }
  int rowIndex() const override { return m_row; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  // Qt asks for a non-const pointer, while parts know their table only by const reference.
  QAccessibleInterface* table() const override { return const_cast<TableAccessible*>(&m_table); }

 private:
  int m_column;
};

class TableRow : public TablePart {
 public:
  using TablePart::TablePart;

  QAccessibleInterface* parent() const override { return const_cast<TableAccessible*>(&m_table); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_table.gridCell(m_row, index);
  }
  // Falls to 0 once the table's widget is gone, which keeps the loops and range check in this
  // class from reaching the grid.
  int childCount() const override { return m_widget ? m_table.grid().columnCount() : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i) {
      // Comparing pointers works because gridCell returns the same object for the same position.
      // The search creates the cells it passes if they do not exist yet.
      if (m_table.gridCell(m_row, i) == child) return i;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i) {
      QAccessibleInterface* cell = m_table.gridCell(m_row, i);
      if (cell->rect().contains(x, y)) return cell;
    }
    return nullptr;
  }
  QString text(QAccessible::Text) const override { return {}; }
  // A row has no widget to measure, so its area is the union of its cells' areas. With no columns
  // it stays null.
  QRect rect() const override {
    QRect united;
    for (int i = 0; i < childCount(); ++i)
      united |= m_table.gridCell(m_row, i)->rect();
    return united;
  }
  QAccessible::Role role() const override { return QAccessible::Row; }
};

}  // namespace

QString cellText(const QWidget* widget) {
  if (!widget) return {};
  if (!widget->accessibleName().isEmpty()) return widget->accessibleName();
  // Other kinds of widget read as empty unless they carry an accessible name.
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  return {};
}

// The grid is kept by reference and must live as long as the table or its parts are asked about
// it.
TableAccessible::TableAccessible(QWidget* widget, AccessibleControl& control,
                                 const AccessibleGrid& grid)
    : ControlAccessible(widget, control), m_grid(grid) {}

TableAccessible::~TableAccessible() {
  // Deleting through Qt also removes the id from its registry; a plain delete would leave the
  // registry pointing at freed memory.
  for (QAccessible::Id id : std::as_const(m_parts))
    QAccessible::deleteAccessibleInterface(id);
}

// Does not check the range: child() does so first, and a cell passes the row it was made with.
QAccessibleInterface* TableAccessible::rowAt(int row) const {
  const quint64 key = partKey(row, kWholeRow);
  if (const auto it = m_parts.constFind(key); it != m_parts.cend())
    return QAccessible::accessibleInterface(*it);
  auto* part = new TableRow(*this, row);
  // Registration hands the object to Qt and yields the id kept here. m_parts is mutable so that
  // const queries can fill it.
  m_parts.insert(key, QAccessible::registerAccessibleInterface(part));
  return part;
}

// Works as rowAt does, also without a range check; the header row's cells are reached with row -1.
QAccessibleInterface* TableAccessible::gridCell(int row, int column) const {
  const quint64 key = partKey(row, column);
  if (const auto it = m_parts.constFind(key); it != m_parts.cend())
    return QAccessible::accessibleInterface(*it);
  auto* part = new TableCell(*this, row, column);
  m_parts.insert(key, QAccessible::registerAccessibleInterface(part));
  return part;
}

int TableAccessible::childCount() const {
  return m_grid.rowCount() + 1;
}

QAccessibleInterface* TableAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  // Child 0 is the header row and child 1 is row 0. With three rows the valid indexes are 0 to 3,
  // and index 3 gives row 2.
  return rowAt(index - 1);
}

// Only rows are compared, so a cell gives -1 here; its index comes from its row.
int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < childCount(); ++i) {
    if (this->child(i) == child) return i;
  }
  return -1;
}

QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
  for (int i = 0; i < childCount(); ++i) {
    QAccessibleInterface* row = child(i);
    // Gives the row under the point, not the cell; the row's own childAt narrows it down.
    if (row->rect().contains(x, y)) return row;
  }
  return nullptr;
}

void* TableAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return ControlAccessible::interface_cast(type);
}

QAccessibleInterface* TableAccessible::cellAt(int row, int column) const {
  // Counts rows without the header, so row -1 is refused here. Header cells are reached through
  // child(0) or a cell's columnHeaderCells.
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
  return gridCell(row, column);
}

QString TableAccessible::columnDescription(int column) const {
  return cellText(m_grid.headerWidget(column));
}

}  // namespace keystrel::shell::ui
