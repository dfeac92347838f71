#pragma once

#include <QRect>
#include <QWidget>

#include "shell/palette_roles.h"

class QPainter;

namespace keystrel::shell::ui {

class Palette;

// A rounded surface with a 1 px border, as cards, menus and panels are drawn.
void paintCard(QPainter& painter, const QRect& rect, const Palette& palette, double radius,
               ColourRole fill = ColourRole::Card);

// A widget drawn as a card, holding whatever is laid out in it.
class CardWidget : public QWidget {
  Q_OBJECT
 public:
  explicit CardWidget(const Palette& palette, double radius, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Palette& m_palette;
  double m_radius;
};

}  // namespace keystrel::shell::ui
