#pragma once

#include <QWidget>

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::course::ui {

// A lesson's order number on a tinted tile, beside its title. The title tells screen readers
// the number, so the tile is only drawn.
class LessonNumberTile : public QWidget {
  Q_OBJECT

 public:
  LessonNumberTile(const shell::ui::Palette& palette, QWidget* parent = nullptr);

  void setNumber(int number);
  int number() const { return m_number; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  int m_number = 0;
};

}  // namespace keystrel::course::ui
