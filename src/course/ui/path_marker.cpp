/*
 * Draws the round markers of the learning path: a filled circle with a coloured edge and, inside
 * it, a tick, a lock or a number. One painting function serves both widgets, the rail beside a
 * step and the small legend marker, so they look alike at either size. Each widget keeps its own
 * state and icon cache, passes them in at every paint and repaints when the theme changes.
 */
#include "course/ui/path_marker.h"

#include <QPainter>

#include "shell/ui/colour.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/fonts.h"
#include "shell/ui/line_icon.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::course::ui {
namespace {

using shell::ColourRole;

constexpr double kRailWidth = 2;
constexpr double kRingWidth = 2;
constexpr int kLegendSide = 14;

struct MarkerColours {
  QColor fill;
  QColor edge;
  QColor content;
};

// Locked leaves the switch for the muted colours after it, so every path returns a value.
MarkerColours coloursOf(PathState state, const shell::ui::Palette& palette) {
  switch (state) {
    case PathState::Completed:
      return {palette.color(ColourRole::Primary), palette.color(ColourRole::Primary),
              palette.color(ColourRole::PrimaryForeground)};
    case PathState::Current:
      return {palette.color(ColourRole::Card), palette.color(ColourRole::Primary),
              palette.color(ColourRole::Primary)};
    case PathState::Available:
      return {palette.color(ColourRole::Card), palette.color(ColourRole::Input),
              palette.color(ColourRole::Foreground)};
    case PathState::Locked:
      break;
  }
  return {palette.color(ColourRole::Muted), palette.color(ColourRole::Border),
          palette.color(ColourRole::MutedForeground)};
}

}  // namespace

void paintPathMarker(QPainter& painter, const QRectF& circle, PathState state,
                     std::optional<int> number, const shell::ui::Palette& palette,
                     shell::ui::CachedLineIcon& icon) {
  const MarkerColours colours = coloursOf(state, palette);
  const double ring = state == PathState::Current ? kRingWidth : 1.0;
  painter.setPen(QPen(colours.edge, ring));
  painter.setBrush(colours.fill);
  // A pen is centred on its outline, so the ellipse is drawn half a pen further in to keep the
  // stroke inside the rectangle: with a ring of 2, a circle of 32 is drawn 30 wide and its edge
  // still reaches 32.
  painter.drawEllipse(circle.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
  if (state == PathState::Completed || state == PathState::Locked) {
    // Half the circle, cut to whole pixels: 16 in a circle of 32, 7 in one of 14.
    const int side = static_cast<int>(circle.width() / 2);
    const QString name =
        state == PathState::Completed ? QStringLiteral("check") : QStringLiteral("lock");
    // A painter without a device counts as a plain screen with a ratio of 1.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap& pixmap = icon.get(name, colours.content, side, ratio);
    painter.drawPixmap(QPointF(circle.center().x() - side / 2.0, circle.center().y() - side / 2.0),
                       pixmap);
  } else if (number) {
    // The digits scale with the circle: a height of 32 gives a size of 13.44. With no number, as
    // in the legend, the circle stays empty.
    painter.setPen(colours.content);
    painter.setFont(shell::ui::fontAtSize(shell::ui::TextFamily::Mono, circle.height() * 0.42,
                                          QFont::DemiBold));
    painter.drawText(circle, Qt::AlignCenter, QString::number(*number));
  }
}

PathRail::PathRail(const shell::ui::Palette& palette, QWidget* parent)
    : QWidget(parent), m_palette(palette) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  shell::ui::repaintOnThemeChange(this, palette);
}

void PathRail::setStep(PathState state, int number, std::optional<bool> railWalked) {
  m_state = state;
  m_number = number;
  m_railWalked = railWalked;
  // The size hint does not depend on the step, so a repaint is enough.
  update();
}

QSize PathRail::sizeHint() const {
  return {kMarkerSide, kMarkerSide};
}

void PathRail::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF circle(0, 0, kMarkerSide, kMarkerSide);
  // None draws no rail, while false still draws one in the border colour. It runs from one gap
  // below the circle to the bottom of the widget, centred at 16 and so covering 15 to 17 across.
  if (m_railWalked) {
    const QColor rail =
        *m_railWalked ? m_palette.color(ColourRole::Primary) : m_palette.color(ColourRole::Border);
    const double x = kMarkerSide / 2.0;
    painter.fillRect(QRectF(x - kRailWidth / 2, kMarkerSide + shell::ui::kSpace1, kRailWidth,
                            height() - kMarkerSide - shell::ui::kSpace1),
                     rail);
  }
  paintPathMarker(painter, circle, m_state, m_number, m_palette, m_icon);
}

PathLegendMarker::PathLegendMarker(const shell::ui::Palette& palette, PathState state,
                                   QWidget* parent)
    : QWidget(parent), m_palette(palette), m_state(state) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  shell::ui::repaintOnThemeChange(this, palette);
}

QSize PathLegendMarker::sizeHint() const {
  return {kLegendSide, kLegendSide};
}

void PathLegendMarker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Centred in height if the widget is taller than the marker: at a height of 20 the circle starts
  // at 3.
  paintPathMarker(painter, QRectF(0, (height() - kLegendSide) / 2.0, kLegendSide, kLegendSide),
                  m_state, std::nullopt, m_palette, m_icon);
}

}  // namespace keystrel::course::ui
