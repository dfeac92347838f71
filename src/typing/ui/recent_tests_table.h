#pragma once

#include <QList>

#include "shell/ui/controls/data_table.h"
#include "typing/test_result.h"

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::typing::ui {

// The newest results, one row each: date (with "Best" on the best test's row), speed,
// accuracy, errors and length.
class RecentTestsTable : public shell::ui::DataTable {
  Q_OBJECT

 public:
  static constexpr int kShownRows = 25;

  RecentTestsTable(const shell::ui::Palette& palette, const QList<TestResult>& results,
                   const QString& bestId, QWidget* parent = nullptr);
};

}  // namespace keystrel::typing::ui
