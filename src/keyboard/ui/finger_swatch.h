#pragma once

#include <QPixmap>
#include <QWidget>

#include "keyboard/finger.h"

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::keyboard::ui {

// A finger's dot of `size` logical pixels, a shared drawing.
QPixmap fingerDot(const shell::ui::Palette& palette, Finger finger, int size, qreal ratio);

// A small dot in a finger's colour, beside the finger's name.
class FingerSwatch : public QWidget {
  Q_OBJECT
 public:
  FingerSwatch(const shell::ui::Palette& palette, Finger finger, int size = 10,
               QWidget* parent = nullptr);
  void setFinger(Finger finger);
  Finger finger() const { return m_finger; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  Finger m_finger;
};

}  // namespace keystrel::keyboard::ui
