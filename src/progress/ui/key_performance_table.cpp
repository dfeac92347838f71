/*
 * Shows per-key figures in a table that can switch between a short and a full list. The
 * constructor decides once whether a toggle button exists; its clicks go through setExpanded to
 * fill, which throws the old table away and builds a new one from the stored rows. The row count
 * and the button's text both depend on m_expanded, so it has to be set before fill runs.
 */
#include "progress/ui/key_performance_table.h"

#include <QVBoxLayout>

#include "core/number_format.h"
#include "progress/key_display.h"
#include "progress/percent_text.h"
#include "progress/typing_tab_texts.h"
#include "progress/ui/table_cells.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/data_table.h"
#include "shell/ui/controls/spacing.h"

namespace keystrel::progress::ui {

// The rows are owned here, but palette and layout are kept as references and read again on every
// fill, so both must outlive the widget.
KeyPerformanceTable::KeyPerformanceTable(const shell::ui::Palette& palette, QList<KeyStatRow> rows,
                                         const keyboard::KeyboardLayout& layout, QWidget* parent)
    : QWidget(parent), m_palette(palette), m_rows(std::move(rows)), m_layout(layout) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  // An empty optional means no toggle is needed; m_toggle then stays null and setExpanded does
  // nothing.
  if (keyPerformanceToggleText(static_cast<int>(m_rows.size()), false)) {
    // The button is a child of this widget but is not added to column; toggle() hands it out for
    // placing elsewhere.
    m_toggle = new shell::ui::Button(palette, QString(), shell::ui::kOutlineButton,
                                     shell::ui::kSmallButton, this);
    connect(m_toggle, &QAbstractButton::clicked, this, [this] { setExpanded(!m_expanded); });
  }
  fill();
}

int KeyPerformanceTable::shownRows() const {
  return keyPerformanceRowsShown(static_cast<int>(m_rows.size()), m_expanded);
}

void KeyPerformanceTable::setExpanded(bool expanded) {
  if (!m_toggle) return;
  m_expanded = expanded;
  fill();
}

void KeyPerformanceTable::fill() {
  const int count = static_cast<int>(m_rows.size());
  if (m_toggle) {
    m_toggle->setText(keyPerformanceToggleText(count, m_expanded).value_or(QString()));
    m_toggle->setExpanded(m_expanded);
  }
  auto* table = new shell::ui::DataTable(
      QStringLiteral("Key performance"),
      {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight}, this);
  table->setHeaders({headerCell(m_palette, QStringLiteral("Key")),
                     headerCell(m_palette, QStringLiteral("Finger")),
                     headerCell(m_palette, QStringLiteral("Accuracy")),
                     headerCell(m_palette, QStringLiteral("Wrong")),
                     headerCell(m_palette, QStringLiteral("Attempts"))});
  const int shown = shownRows();
  for (int i = 0; i < shown; ++i) {
    const KeyStatRow& row = m_rows.at(i);
    table->addRow({keyCapCell(m_palette, keyDisplayLabel(row.key, m_layout), row.finger),
                   fingerCell(m_palette, row.finger),
                   textCell(m_palette, oneDecimalPercent(row.accuracy)),
                   textCell(m_palette, core::formatGroupedNumber(row.wrong)),
                   textCell(m_palette, core::formatGroupedNumber(row.attempts), true)});
  }
  // The first fill appends the table; later ones put the new table in the old one's place.
  // replaceWidget leaves the old widget alive, so without the delete it would stay on as a child.
  if (m_table) {
    layout()->replaceWidget(m_table, table);
    delete m_table;
  } else {
    layout()->addWidget(table);
  }
  m_table = table;
}

}  // namespace keystrel::progress::ui
