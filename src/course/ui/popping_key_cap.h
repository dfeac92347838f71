#pragma once

#include <optional>

#include <QWidget>

#include "keyboard/finger.h"

namespace keystrel::keyboard::ui {
class KeyCap;
}
namespace keystrel::shell::ui {
class Motion;
class Palette;
class Tween;
}  // namespace keystrel::shell::ui

namespace keystrel::course::ui {

// The large lit key of the explore surface. It pops in at every press: a short scale-up from
// a little smaller at half opacity, which reduced motion leaves out.
class PoppingKeyCap : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPopMs = 150;
  static constexpr double kStartScale = 0.9;
  static constexpr double kStartOpacity = 0.5;

  PoppingKeyCap(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                QWidget* parent = nullptr);

  void pop(const QString& label, keyboard::Finger finger);
  QString text() const;
  bool isPopping() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  keyboard::ui::KeyCap* m_cap;  // never shown itself: drawn here, scaled
  shell::ui::Tween* m_pop;
};

}  // namespace keystrel::course::ui
