/*
 * Draws stars as vector paths, either a row of earned and unearned ones or a single symbol. Both
 * widgets take their size from the same rounded-up square and share one star painter. Colours are
 * read from the palette on each paint, so a theme change needs only a repaint, and the palette
 * must outlive the widgets.
 */
#include "course/ui/star_rating.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPainter>
#include <QPainterPath>

#include "course/learn_texts.h"
#include "shell/ui/colour.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::course::ui {
namespace {

using shell::ColourRole;

constexpr double kUnearnedOpacity = 0.35;
constexpr int kStarGap = shell::ui::kSpace0_5;

// A five-pointed star filling the square, its points softened as a line icon's are.
void paintStar(QPainter& painter, const QRectF& square, const QColor& colour) {
  // A star with its tip up reaches less far below its centre than above, so the centre is moved
  // down by 4% of the height to look balanced.
  const QPointF centre = square.center() + QPointF(0, square.height() * 0.04);
  const double outer = square.width() * 0.48;
  const double inner = outer * 0.46;
  QPainterPath path;
  // Ten corners, 36 degrees apart, alternate between the outer and inner radius, starting straight
  // up because y grows downwards. In a 20 px square the radii are 9.6 and about 4.4.
  for (int i = 0; i < 10; ++i) {
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double radius = i % 2 == 0 ? outer : inner;
    const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    if (i == 0)
      path.moveTo(point);
    else
      path.lineTo(point);
  }
  path.closeSubpath();
  // The outline has the fill's colour, and its round joins are what soften the points.
  painter.setPen(QPen(colour, square.width() * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(colour);
  painter.drawPath(path);
}

QSize starSquare(const StarRatingStyle& style) {
  // Rounded up so that a fractional star size is never cut off: 14.5 gives a square of 15.
  const int side = static_cast<int>(std::ceil(style.starPx));
  return {side, side};
}

}  // namespace

StarRating::StarRating(const shell::ui::Palette& palette, int stars, const StarRatingStyle& style,
                       QWidget* parent)
    : QWidget(parent), m_palette(palette), m_style(style) {
  installAccessibility();
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  shell::ui::repaintOnThemeChange(this, palette);
  setStars(stars);
  setAccessibleName(starRatingName(m_stars));
}

void StarRating::setStars(int stars) {
  stars = std::clamp(stars, 0, kMostStars);
  // A count of 0 equals the initial m_stars, so the empty name is what lets the constructor's
  // first call through. After that, setting the same count does nothing.
  if (stars == m_stars && !accessibleName().isEmpty()) return;
  m_stars = stars;
  shell::ui::renameForScreenReaders(this, starRatingName(m_stars));
  update();
}

void StarRating::setStyle(const StarRatingStyle& style) {
  m_style = style;
  // The size policy is fixed, so the layout must ask for sizeHint again before a new star size can
  // take effect.
  updateGeometry();
  update();
}

QSize StarRating::sizeHint() const {
  const QSize star = starSquare(m_style);
  // Gaps lie only between stars, one fewer than the stars.
  return {kMostStars * star.width() + (kMostStars - 1) * kStarGap, star.height()};
}

void StarRating::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor earned = m_palette.color(ColourRole::Star);
  const QColor unearned =
      shell::ui::withOpacity(m_palette.color(ColourRole::MutedForeground), kUnearnedOpacity);
  const QSize star = starSquare(m_style);
  const double top = (height() - star.height()) / 2.0;
  for (int i = 0; i < kMostStars; ++i) {
    // Steps use the rounded square and the star its exact size, so the row matches sizeHint. With
    // 2 stars, indexes 0 and 1 are earned and the rest faint.
    const QRectF square(i * (star.width() + kStarGap), top, m_style.starPx, m_style.starPx);
    paintStar(painter, square, i < m_stars ? earned : unearned);
  }
}

StarSymbol::StarSymbol(const shell::ui::Palette& palette, const StarRatingStyle& style,
                       QWidget* parent)
    : QWidget(parent), m_palette(palette), m_style(style) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  shell::ui::repaintOnThemeChange(this, palette);
}

QSize StarSymbol::sizeHint() const {
  return starSquare(m_style);
}

void StarSymbol::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QSize star = starSquare(m_style);
  paintStar(painter, QRectF(0, (height() - star.height()) / 2.0, m_style.starPx, m_style.starPx),
            m_palette.color(ColourRole::Star));
}

}  // namespace keystrel::course::ui
