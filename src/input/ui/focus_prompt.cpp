/*
 * Paints a rounded pill with an icon and one line of text, all at a single opacity. The icon
 * exists only after setStyle has run. sizeHint and paintEvent build on the same spacing constants,
 * so a change to the arrangement has to be made in both.
 */
#include "input/ui/focus_prompt.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include "shell/ui/controls/text_style.h"
#include "shell/ui/line_icon.h"

namespace keystrel::input::ui {
namespace {

constexpr int kIconPx = 18;
constexpr int kGapPx = 8;
constexpr int kPaddingX = 16;
constexpr int kPaddingY = 8;
constexpr shell::ui::TextStyle kPromptText{15.0, QFont::Medium};

}  // namespace

const QString FocusPrompt::kText = QStringLiteral("Click here or press any key to type");

FocusPrompt::FocusPrompt(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFont(shell::ui::fontFor(kPromptText));
  setAccessibleName(kText);
}

void FocusPrompt::setStyle(const TypingAreaStyle& style) {
  m_style = style;
  // Rendered once for this colour and pixel ratio; painting only copies the pixmap.
  m_icon = shell::ui::lineIcon(QStringLiteral("keyboard"), style.promptText, kIconPx,
                               devicePixelRatioF());
  update();
}

void FocusPrompt::setOpacity(qreal opacity) {
  if (opacity == m_opacity) return;
  m_opacity = opacity;
  update();
}

QSize FocusPrompt::sizeHint() const {
  const QFontMetrics metrics(font());
  // The taller of icon and text sets the height: a text line of 20 px gives 20 + 2 * 8 = 36.
  const int height = std::max(kIconPx, metrics.height()) + 2 * kPaddingY;
  return {kPaddingX * 2 + kIconPx + kGapPx + metrics.horizontalAdvance(kText), height};
}

void FocusPrompt::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setOpacity(m_opacity);
  // Half a pixel in from the edge, the 1 px outline covers whole pixels and stays inside the
  // widget.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath pill;
  pill.addRoundedRect(box, box.height() / 2.0, box.height() / 2.0);
  painter.fillPath(pill, m_style.promptBackground);
  painter.setPen(QPen(m_style.promptBorder, 1.0));
  painter.drawPath(pill);

  const int iconTop = (height() - kIconPx) / 2;
  painter.drawPixmap(kPaddingX, iconTop, m_icon);
  painter.setPen(m_style.promptText);
  // The text starts at 16 + 18 + 8 = 42. The rectangle runs past the right edge, which does not
  // matter to left-aligned text.
  painter.drawText(QRect(kPaddingX + kIconPx + kGapPx, 0, width(), height()),
                   Qt::AlignVCenter | Qt::AlignLeft, kText);
}

}  // namespace keystrel::input::ui
