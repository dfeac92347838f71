/*
 * Draws a fixed-size pill with an optional icon followed by text. The size hint and the painting
 * share the same padding and iconRoom(), so a change to the layout must keep them in step. Colours
 * are looked up at each paint, so a theme change needs no more than a repaint.
 */
#include "shell/ui/controls/badge.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "shell/ui/controls/text_style.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::shell::ui {
namespace {

constexpr TextStyle kBadgeText{12.0, QFont::DemiBold};
constexpr int kIconSize = 14;
constexpr int kHeight = 24;
constexpr int kPaddingX = 10;
constexpr int kGap = 6;

}  // namespace

Badge::Badge(const Palette& palette, const QString& text, const QString& iconName,
             const BadgeStyle& style, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_text(text)
    , m_iconName(iconName)
    , m_style(style)
    , m_font(fontFor(kBadgeText)) {
  installAccessibility();
  setAccessibleName(text);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  repaintOnThemeChange(this, palette);
}

const BadgeColours& Badge::colours() const {
  return m_style.colours.in(m_palette.theme());
}

int Badge::iconRoom() const {
  return m_iconName.isEmpty() ? 0 : kIconSize + kGap;
}

QSize Badge::sizeHint() const {
  const qreal textWidth = QFontMetricsF(m_font).horizontalAdvance(m_text);
  // Rounds up so that a fractional text width is not cut off. Text 41.3 wide gives 20 + 41.3 =
  // 61.3, so 62; an icon adds 14 + 6 and makes it 82.
  return {static_cast<int>(std::ceil(2 * kPaddingX + iconRoom() + textWidth)), kHeight};
}

void Badge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF pill = QRectF(rect());
  QPainterPath path;
  // A radius of half the height makes both ends half circles.
  path.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
  painter.fillPath(path, resolve(m_palette, colours().fill));

  const QColor content = resolve(m_palette, colours().content);
  if (!m_iconName.isEmpty()) {
    const QPixmap& icon = m_icon.get(m_iconName, content, kIconSize, devicePixelRatioF());
    // Centred in height: (24 - 14) / 2 puts the icon 5 from the top.
    painter.drawPixmap(QPointF(kPaddingX, (height() - kIconSize) / 2.0), icon);
  }

  painter.setFont(m_font);
  painter.setPen(content);
  const QRectF textArea(kPaddingX + iconRoom(), 0, width() - kPaddingX - iconRoom(), height());
  painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

}  // namespace keystrel::shell::ui
