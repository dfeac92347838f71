/*
 * Keeps one chart widget at the frame's full size and resolves the colours and fonts it draws
 * with. The palette and motion are held by reference, so both must outlive the frame. Series
 * colours are looked up in the palette on each call, so a repaint after a theme change picks up
 * the new ones.
 */
#include "charts/chart_frame.h"

#include "shell/ui/fonts.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::charts {

namespace {

// Until the container is measured, as wide as a narrow window's column.
constexpr int kUnmeasuredWidth = 320;

}  // namespace

ChartFrame::ChartFrame(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                       SeriesDefinitions series, int height, QWidget* parent)
    : QWidget(parent), m_palette(palette), m_motion(motion), m_series(std::move(series)) {
  setFixedHeight(height);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  shell::ui::repaintOnThemeChange(this, palette, [this] {
    // The theme can change before setChart() has been called.
    if (m_chart) m_chart->update();
  });
}

QColor ChartFrame::colour(const QString& key) const {
  for (const SeriesDefinition& series : m_series) {
    if (series.key == key) return m_palette.color(series.colour);
  }
  return m_palette.color(shell::ColourRole::Foreground);
}

QFont ChartFrame::axisFont(double pixelSize) const {
  return shell::ui::fontAtSize(shell::ui::TextFamily::Interface, pixelSize);
}

QColor ChartFrame::axisColour() const {
  return m_palette.color(shell::ColourRole::MutedForeground);
}

void ChartFrame::setChart(QWidget* chart) {
  // The old chart is deleted first, so never pass the one already held. Passing null just empties
  // the frame.
  delete m_chart;
  m_chart = chart;
  if (!chart) return;
  chart->setParent(this);
  chart->setGeometry(rect());
  chart->show();
}

QSize ChartFrame::sizeHint() const {
  return {kUnmeasuredWidth, height()};
}

void ChartFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (m_chart) m_chart->setGeometry(rect());
}

}  // namespace keystrel::charts
