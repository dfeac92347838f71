#pragma once

#include <QHash>

#include "shell/ui/controls/control_accessible.h"

namespace keystrel::shell::ui {

// A table as screen readers walk it: rows of cells under a row of column headers, each
// cell shown by a widget of the table.
class AccessibleGrid {
 public:
  virtual ~AccessibleGrid() = default;
  virtual int rowCount() const = 0;  // without the header row
  virtual int columnCount() const = 0;
  virtual QWidget* headerWidget(int column) const = 0;
  virtual QWidget* cellWidget(int row, int column) const = 0;
};

// What a cell reads as: its widget's accessible name, else its label's text.
QString cellText(const QWidget* widget);

// A table control: its children are its rows (the header row first), theirs the cells.
class TableAccessible : public ControlAccessible, public QAccessibleTableInterface {
 public:
  TableAccessible(QWidget* widget, AccessibleControl& control, const AccessibleGrid& grid);
  ~TableAccessible() override;

  const AccessibleGrid& grid() const { return m_grid; }
  QWidget* tableWidget() const { return widget(); }
  // Row -1 is the header row.
  QAccessibleInterface* rowAt(int row) const;
  QAccessibleInterface* gridCell(int row, int column) const;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override;
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return m_grid.columnCount(); }
  int rowCount() const override { return m_grid.rowCount(); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  const AccessibleGrid& m_grid;
  mutable QHash<quint64, QAccessible::Id> m_parts;  // rows and cells, made when first asked
};

}  // namespace keystrel::shell::ui
