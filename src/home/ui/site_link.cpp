/*
 * Adds an icon after a text link, widening the size hint to make room and drawing the icon once
 * the base class has painted the text.
 */
#include "home/ui/site_link.h"

#include <QPainter>

#include "shell/ui/controls/spacing.h"
#include "shell/ui/palette.h"

namespace keystrel::home::ui {
namespace {

constexpr int kIconPx = 14;
constexpr int kIconGap = shell::ui::kSpace1;

}  // namespace

SiteLink::SiteLink(const shell::ui::Palette& palette, const QString& text, QWidget* parent)
    : TextLink(palette, text, shell::ui::kTextLink, parent), m_palette(palette) {
  setAccessibleName(text + QStringLiteral(" (opens in your browser)"));
}

QSize SiteLink::sizeHint() const {
  const QSize text = TextLink::sizeHint();
  return {text.width() + kIconGap + kIconPx, std::max(text.height(), kIconPx)};
}

void SiteLink::paintEvent(QPaintEvent* event) {
  TextLink::paintEvent(event);
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const int x = metrics.horizontalAdvance(text()) + kIconGap;
  // Puts the icon's bottom edge one pixel below the baseline: an ascent of 15 gives 2, and 2 + 14
  // is 16. A small ascent of 10 would give -3, so it is held at 0.
  const int y = std::max(0, metrics.ascent() - kIconPx + 1);
  painter.drawPixmap(
      x, y,
      m_icon.get(QStringLiteral("external-link"), m_palette.color(shell::ColourRole::Primary),
                 kIconPx, devicePixelRatioF()));
}

}  // namespace keystrel::home::ui
