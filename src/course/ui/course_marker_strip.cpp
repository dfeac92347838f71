/*
 * Paints a row of rounded bars, one per marker, in colours from the theme palette. The setters
 * store what to show and request a repaint, and painting then shares out the current width afresh,
 * so a resize needs no extra work. The palette is held by reference and must outlive the strip.
 */
#include "course/ui/course_marker_strip.h"

#include <QPainter>
#include <QPainterPath>

#include "shell/ui/colour.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::course::ui {
namespace {

using shell::ColourRole;

constexpr int kBarHeight = 6;
constexpr int kGap = shell::ui::kSpace1;
constexpr int kLeastBarWidth = 12;

QColor colourOf(const shell::ui::Palette& palette, CourseMarker marker) {
  switch (marker) {
    case CourseMarker::Here:
      return palette.color(ColourRole::Primary);
    case CourseMarker::Done:
      return palette.color(ColourRole::Success);
    case CourseMarker::Ahead:
      break;
  }
  return palette.color(ColourRole::Border);
}

}  // namespace

CourseMarkerStrip::CourseMarkerStrip(const shell::ui::Palette& palette, QWidget* parent)
    : QWidget(parent), m_palette(palette) {
  installAccessibility();
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  shell::ui::repaintOnThemeChange(this, palette);
}

void CourseMarkerStrip::setMarkers(const QList<CourseMarker>& markers, const QString& name) {
  m_markers = markers;
  shell::ui::renameForScreenReaders(this, name);
  // The size hints depend on the number of markers, so the layout has to ask for them again.
  updateGeometry();
  update();
}

// A repaint is enough, as the wide bar takes its extra width from the others and the size hints do
// not change.
void CourseMarkerStrip::setWideHere(bool wide) {
  m_wideHere = wide;
  update();
}

QSize CourseMarkerStrip::sizeHint() const {
  const auto count = static_cast<int>(m_markers.size());
  // Ten markers ask for 240 plus nine gaps, against 120 plus nine gaps at the least. The max keeps
  // an empty strip at width 0 instead of minus one gap.
  return {count * 2 * kLeastBarWidth + std::max(0, count - 1) * kGap, kBarHeight};
}

QSize CourseMarkerStrip::minimumSizeHint() const {
  const auto count = static_cast<int>(m_markers.size());
  return {count * kLeastBarWidth + std::max(0, count - 1) * kGap, kBarHeight};
}

void CourseMarkerStrip::paintEvent(QPaintEvent*) {
  // Without markers the shares below would add up to 0 and be divided by.
  if (m_markers.isEmpty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const auto widthOf = [this](CourseMarker marker) {
    return m_wideHere && marker == CourseMarker::Here ? 2.0 : 1.0;
  };
  double shares = 0;
  for (CourseMarker marker : m_markers)
    shares += widthOf(marker);
  const auto count = static_cast<double>(m_markers.size());
  // The gaps come off first and the rest is split: three markers with a wide one here make 4
  // shares, so 200 left over gives bars of 50, 50 and 100.
  const double share = (this->width() - (count - 1) * kGap) / shares;
  // Centres the bars when the widget is given more height than they need.
  const double top = (height() - kBarHeight) / 2.0;
  double left = 0;
  for (qsizetype i = 0; i < m_markers.size(); ++i) {
    const double width = share * widthOf(m_markers.at(i));
    const QRectF bar(left, top, width, kBarHeight);
    left += width + kGap;
    QPainterPath path;
    path.addRoundedRect(bar, kBarHeight / 2.0, kBarHeight / 2.0);
    painter.fillPath(path, colourOf(m_palette, m_markers.at(i)));
  }
}

}  // namespace keystrel::course::ui
