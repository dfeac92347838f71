/*
 * Paints a lesson's number in the middle of a rounded square. setNumber() stores the number and
 * asks for a repaint, and paintEvent() reads number and colour afresh each time, so a theme change
 * needs only another repaint.
 */
#include "course/ui/lesson_number_tile.h"

#include <QPainter>
#include <QPainterPath>

#include "shell/ui/colour.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/fonts.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::course::ui {
namespace {

constexpr int kSide = shell::ui::kSpace12;
constexpr double kNumberPx = 20;
constexpr double kTint = 0.12;

}  // namespace

LessonNumberTile::LessonNumberTile(const shell::ui::Palette& palette, QWidget* parent)
    : QWidget(parent), m_palette(palette) {
  // Fixed both ways, so layouts keep the tile at the square that sizeHint() gives.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  shell::ui::repaintOnThemeChange(this, palette);
}

void LessonNumberTile::setNumber(int number) {
  m_number = number;
  update();
}

QSize LessonNumberTile::sizeHint() const {
  return {kSide, kSide};
}

void LessonNumberTile::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor primary = m_palette.color(shell::ColourRole::Primary);
  QPainterPath tile;
  tile.addRoundedRect(QRectF(rect()), shell::ui::kRadiusExtraLarge, shell::ui::kRadiusExtraLarge);
  // Tile and number share the primary colour: the fill at 12% opacity, the number at full strength
  // on top, hence this order.
  painter.fillPath(tile, shell::ui::withOpacity(primary, kTint));
  painter.setPen(primary);
  painter.setFont(shell::ui::fontAtSize(shell::ui::TextFamily::Mono, kNumberPx, QFont::DemiBold));
  painter.drawText(rect(), Qt::AlignCenter, QString::number(m_number));
}

}  // namespace keystrel::course::ui
