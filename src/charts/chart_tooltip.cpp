/*
 * Builds, fills and places the card that shows a chart's values. chartTooltipBubble() wraps a
 * ChartTooltip in a Bubble, and showChartTooltip() sets the content before it asks the bubble to
 * show, so the size handed to the placement function can fit the new text. sizeHint() and
 * paintEvent() repeat the same layout from shared constants and fonts, so a change to one needs
 * the same change in the other.
 */
#include "charts/chart_tooltip.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QPointer>

#include "charts/chart_frame.h"
#include "core/number_format.h"
#include "shell/ui/controls/bubble.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/palette.h"

namespace keystrel::charts {

namespace {

constexpr int kPaddingX = 10;
constexpr int kPaddingY = 8;
constexpr int kRowHeight = 18;
constexpr int kSwatch = 10;  // 0.625 rem
constexpr int kGap = 8;
constexpr int kValueGap = 16;
constexpr int kAnchorGap = 12;
// A card rather than the dark bubble of a control's tooltip: a chart's rows take colours.
constexpr shell::ui::OverlayPanelStyle kCardPanel{
    6.0, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge, shell::ColourRole::Card,
    shell::ColourRole::Border};
constexpr shell::ui::TextStyle kTitleText{12.0, QFont::DemiBold};
constexpr shell::ui::TextStyle kLabelText{12.0};
constexpr shell::ui::TextStyle kValueText{12.0, QFont::Bold, std::nullopt,
                                          shell::ui::TextFamily::Mono};

QFont titleFont() {
  return shell::ui::fontFor(kTitleText);
}
QFont labelFont() {
  return shell::ui::fontFor(kLabelText);
}
QFont valueFont() {
  return shell::ui::fontFor(kValueText);
}

}  // namespace

QString tooltipValue(const QVariant& value) {
  bool isNumber = false;
  const double number = value.toDouble(&isNumber);
  const bool numeric = value.typeId() != QMetaType::QString && isNumber;
  return numeric ? core::formatGroupedNumber(number) : value.toString();
}

QList<TooltipRow> seriesRows(const ChartFrame& frame, const QVariantMap& point) {
  QList<TooltipRow> rows;
  for (const SeriesDefinition& series : frame.series()) {
    const auto it = point.constFind(series.key);
    // A series missing from the point gets no row, while a stored 0 still gets one.
    if (it == point.constEnd()) continue;
    rows.append({frame.colour(series.key), series.label, tooltipValue(*it)});
  }
  return rows;
}

shell::ui::Bubble* chartTooltipBubble(const ChartFrame& frame, QWidget* chart) {
  // window() gives the chart itself while it has no parent, so call this once the chart sits in
  // its final window. The bubble's own margins are zero because ChartTooltip adds its padding
  // itself.
  auto* bubble = new shell::ui::Bubble(frame.palette(), frame.motion(), chart->window(), kCardPanel,
                                       new ChartTooltip(frame.palette()), QMargins());
  bubble->panel()->setAccessibleName(QString());
  return bubble;
}

void showChartTooltip(shell::ui::Bubble& bubble, QWidget* chart, const QPointF& anchor,
                      const QString& title, const QList<TooltipRow>& rows) {
  // The cast is unchecked, so the bubble must come from chartTooltipBubble().
  auto* card = static_cast<ChartTooltip*>(bubble.content());
  card->setContent(title, rows);
  bubble.showAt([&bubble, chart = QPointer<QWidget>(chart), anchor](QSize size, const QRect&) {
    // The QPointer turns null if the chart is deleted before the placement runs.
    if (!chart) return QPoint();
    // Right of the anchor if the card fits, else left of it. In a chart 300 px wide, a 120 px card
    // at anchor 200 would reach 332, so it starts at 200 - 12 - 120 = 68.
    int x = static_cast<int>(anchor.x()) + kAnchorGap;
    if (x + size.width() > chart->width())
      x = static_cast<int>(anchor.x()) - kAnchorGap - size.width();
    x = std::max(0, x);
    // The inner max keeps the upper bound from going below 0 when the card is taller than the
    // chart, as std::clamp needs its bounds in order.
    const int y = std::clamp(static_cast<int>(anchor.y()) - size.height() / 2, 0,
                             std::max(0, chart->height() - size.height()));
    return chart->mapTo(bubble.host(), QPoint(x, y));
  });
}

ChartTooltip::ChartTooltip(const shell::ui::Palette& palette) : m_palette(palette) {
  // Lets the mouse through to the chart, so the card does not interrupt the hovering that shows
  // it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ChartTooltip::setContent(const QString& title, const QList<TooltipRow>& rows) {
  m_title = title;
  m_rows = rows;
  // The text decides sizeHint(), so layouts must hear of the change as well as the painter.
  updateGeometry();
  update();
}

QSize ChartTooltip::sizeHint() const {
  const QFontMetrics title(titleFont());
  const QFontMetrics label(labelFont());
  const QFontMetrics value(valueFont());
  int width = title.horizontalAdvance(m_title);
  for (const TooltipRow& row : m_rows) {
    const int swatch = row.swatch ? kSwatch + kGap : 0;
    // A 60 px label and a 30 px value with a swatch need 18 + 60 + 16 + 30 = 124 px before
    // padding.
    width = std::max(width, swatch + label.horizontalAdvance(row.label) + kValueGap +
                                value.horizontalAdvance(row.value));
  }
  const int titleHeight = m_title.isEmpty() ? 0 : kRowHeight + 2;
  // A title and three rows come to 20 + 54 + 16 = 90 px.
  return {width + 2 * kPaddingX,
          titleHeight + static_cast<int>(m_rows.size()) * kRowHeight + 2 * kPaddingY};
}

void ChartTooltip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const int inner = width() - 2 * kPaddingX;
  int y = kPaddingY;
  if (!m_title.isEmpty()) {
    painter.setFont(titleFont());
    painter.setPen(m_palette.color(shell::ColourRole::Foreground));
    painter.drawText(QRect(kPaddingX, y, inner, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     m_title);
    y += kRowHeight + 2;
  }
  for (const TooltipRow& row : m_rows) {
    int x = kPaddingX;
    if (row.swatch) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(*row.swatch);
      painter.drawRoundedRect(QRectF(x, y + (kRowHeight - kSwatch) / 2.0, kSwatch, kSwatch), 2, 2);
      x += kSwatch + kGap;
    }
    // Label and value share this rectangle and align to opposite ends. Its width shrinks as x
    // moves past the swatch, so the values keep one right edge.
    const QRect line(x, y, kPaddingX + inner - x, kRowHeight);
    painter.setFont(labelFont());
    painter.setPen(m_palette.color(shell::ColourRole::MutedForeground));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, row.label);
    painter.setFont(valueFont());
    painter.setPen(m_palette.color(shell::ColourRole::Foreground));
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, row.value);
    y += kRowHeight;
  }
}

}  // namespace keystrel::charts
