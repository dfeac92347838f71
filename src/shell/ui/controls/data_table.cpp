/*
 * Lays cell widgets out on a grid and keeps the same pointers in lists, from which the accessible
 * grid's lookups are answered. Headers take grid row 0, so data row 0 of those lookups sits in
 * grid row 1.
 */
#include "shell/ui/controls/data_table.h"

#include <QGridLayout>

namespace keystrel::shell::ui {

DataTable::DataTable(const QString& accessibleName, const QList<Qt::Alignment>& columns,
                     QWidget* parent)
    : QWidget(parent), m_columns(columns), m_grid(new QGridLayout(this)) {
  installAccessibility();
  setAccessibleName(accessibleName);
  m_grid->setContentsMargins(0, 0, 0, 0);
}

void DataTable::setHeaders(const QList<QWidget*>& headers) {
  Q_ASSERT(headers.size() == m_columns.size());
  m_headers = headers;
  place(headers, 0);
}

void DataTable::addRow(const QList<QWidget*>& cells) {
  Q_ASSERT(cells.size() == m_columns.size());
  m_rows.append(cells);
  // The size is read after the append, so the first data row gets 1 and never lands on the
  // headers.
  place(cells, static_cast<int>(m_rows.size()));
}

void DataTable::place(const QList<QWidget*>& cells, int row) {
  for (int column = 0; column < cells.size(); ++column) {
    cells[column]->setParent(this);
    m_grid->addWidget(cells[column], row, column, m_columns[column]);
  }
}

QWidget* DataTable::headerWidget(int column) const {
  return m_headers.value(column);
}

QWidget* DataTable::cellWidget(int row, int column) const {
  // An index out of range gives an empty list or a null pointer here, not an assertion.
  return m_rows.value(row).value(column);
}

}  // namespace keystrel::shell::ui
