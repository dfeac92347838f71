#pragma once

#include <QList>
#include <QWidget>

#include "progress/key_stat_rows.h"

namespace keystrel::keyboard {
struct KeyboardLayout;
}
namespace keystrel::shell::ui {
class Button;
class DataTable;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::progress::ui {

// "Key performance": every key's figures, weakest first; the first ten until the learner asks
// for all of them.
class KeyPerformanceTable : public QWidget {
  Q_OBJECT

 public:
  KeyPerformanceTable(const shell::ui::Palette& palette, QList<KeyStatRow> rows,
                      const keyboard::KeyboardLayout& layout, QWidget* parent = nullptr);

  // "Show all {count}" or "Show fewer", for the panel's head; null when every row fits.
  shell::ui::Button* toggle() const { return m_toggle; }
  int shownRows() const;
  bool expanded() const { return m_expanded; }
  void setExpanded(bool expanded);

 private:
  void fill();

  const shell::ui::Palette& m_palette;
  QList<KeyStatRow> m_rows;
  const keyboard::KeyboardLayout& m_layout;
  bool m_expanded = false;
  shell::ui::Button* m_toggle = nullptr;
  shell::ui::DataTable* m_table = nullptr;
};

}  // namespace keystrel::progress::ui
