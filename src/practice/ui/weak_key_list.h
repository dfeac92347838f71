#pragma once

#include <QList>
#include <QWidget>

#include "practice/weak_key_lines.h"

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::practice::ui {

// Weak keys one under the other, each a lit cap in its finger's colour with its accuracy and
// what presses it; each line is read as one phrase.
class WeakKeyList : public QWidget {
  Q_OBJECT

 public:
  explicit WeakKeyList(const shell::ui::Palette& palette, QWidget* parent = nullptr);

  void setLines(const QList<WeakKeyLine>& lines);
  // Each line as screen readers hear it.
  QStringList spokenLines() const;

 private:
  const shell::ui::Palette& m_palette;
};

}  // namespace keystrel::practice::ui
