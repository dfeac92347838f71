#pragma once

#include <QList>
#include <QWidget>

#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/accessible_grid.h"

class QGridLayout;

namespace keystrel::shell::ui {

// Rows of cells under a row of column headers, laid out on a grid and read by screen
// readers as a table: each cell with its column's header.
class DataTable : public QWidget, public AccessibleControl, private AccessibleGrid {
  Q_OBJECT

 public:
  // One alignment per column; the table has as many columns.
  DataTable(const QString& accessibleName, const QList<Qt::Alignment>& columns,
            QWidget* parent = nullptr);

  // The table takes the widgets; a cell reads as its accessible name, else its label text.
  void setHeaders(const QList<QWidget*>& headers);
  void addRow(const QList<QWidget*>& cells);
  QGridLayout* grid() const { return m_grid; }

  QAccessible::Role accessibleRole() const override { return QAccessible::Table; }
  const AccessibleGrid* accessibleGrid() const override { return this; }

 private:
  int rowCount() const override { return static_cast<int>(m_rows.size()); }
  int columnCount() const override { return static_cast<int>(m_columns.size()); }
  QWidget* headerWidget(int column) const override;
  QWidget* cellWidget(int row, int column) const override;
  void place(const QList<QWidget*>& cells, int row);

  QList<Qt::Alignment> m_columns;
  QList<QWidget*> m_headers;
  QList<QList<QWidget*>> m_rows;
  QGridLayout* m_grid;
};

}  // namespace keystrel::shell::ui
