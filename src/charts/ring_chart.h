#pragma once

#include <QList>
#include <QWidget>

namespace keystrel::charts {

class ChartFrame;

struct RingStyle {
  double innerRatio = 0.66;
  double separator = 2;  // lines in the card colour between the parts
  double titlePx = 20;
  double subtitlePx = 12;
};

// The frame's series as parts of one ring, in series order, with a title and a line under
// it in the hole.
struct RingData {
  QList<double> values;  // one per series of the frame
  QString title;
  QString subtitle;
};

class RingChart : public QWidget {
  Q_OBJECT

 public:
  RingChart(ChartFrame& frame, RingData data, const RingStyle& style = {});

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ChartFrame& m_frame;
  RingData m_data;
  RingStyle m_style;
};

}  // namespace keystrel::charts
