/*
 * Builds a row of swatch and label pairs from a frame's series. The list is read once, in the
 * constructor, but a swatch keeps its key and asks the frame for the colour at each paint, so it
 * follows the theme.
 */
#include "charts/chart_legend.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "charts/chart_frame.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::charts {

namespace {

constexpr int kSwatch = 10;

class Swatch : public QWidget {
 public:
  Swatch(const ChartFrame& frame, QString key, QWidget* parent)
      : QWidget(parent), m_frame(frame), m_key(std::move(key)) {
    setFixedSize(kSwatch, kSwatch);
    shell::ui::repaintOnThemeChange(this, frame.palette());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_frame.colour(m_key));
    painter.drawRoundedRect(QRectF(rect()), 2, 2);
  }

 private:
  // Held by reference, so the frame must outlive the legend.
  const ChartFrame& m_frame;
  QString m_key;
};

}  // namespace

ChartLegend::ChartLegend(const ChartFrame& frame, QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(shell::ui::kSpace4);
  for (const SeriesDefinition& series : frame.series()) {
    // Created without a parent because addLayout() below hands it to the row; its widgets belong
    // to the legend.
    auto* item = new QHBoxLayout;
    item->setSpacing(shell::ui::kSpace1_5);
    item->addWidget(new Swatch(frame, series.key, this));
    auto* label = new QLabel(series.label, this);
    shell::ui::applyTextStyle(label, frame.palette(), shell::ui::kHintText);
    item->addWidget(label);
    row->addLayout(item);
  }
  // Takes the spare width, so the items stay together at the left.
  row->addStretch(1);
}

}  // namespace keystrel::charts
