#pragma once

#include <QList>

#include "progress/mistake_pairs.h"
#include "shell/ui/controls/data_table.h"

namespace keystrel::keyboard {
struct KeyboardLayout;
}
namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::progress::ui {

// The commonest mistakes: the key wanted, the key pressed, what most likely happened and how
// often, with a bar against the commonest.
class MistakesTable : public shell::ui::DataTable {
  Q_OBJECT

 public:
  MistakesTable(const shell::ui::Palette& palette, const QList<MistakePair>& pairs,
                const keyboard::KeyboardLayout& layout, QWidget* parent = nullptr);
};

}  // namespace keystrel::progress::ui
