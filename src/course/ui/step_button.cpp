/*
 * Adds a step symbol to the shared button. A replay symbol is left to the base class as an
 * ordinary leading icon, while the arrow is measured and painted here, after the label. For the
 * arrow, sizeHint and paintEvent must therefore reserve and use the same gap and icon size.
 */
#include "course/ui/step_button.h"

#include <QFontMetrics>
#include <QPainter>

namespace keystrel::course::ui {
namespace {

const QString kReplayIcon = QStringLiteral("rotate-ccw");
const QString kArrowIcon = QStringLiteral("arrow-right");

}  // namespace

StepButton::StepButton(const shell::ui::Palette& palette, const QString& text, StepSymbol symbol,
                       const shell::ui::ButtonLook& look, QWidget* parent)
    : Button(palette, text, look, shell::ui::kStandardButton, parent), m_symbol(symbol) {
  setSymbol(symbol);
}

void StepButton::setSymbol(StepSymbol symbol) {
  m_symbol = symbol;
  // The replay symbol leads, as any button's icon does; the arrow is drawn here, after the text.
  setIconName(symbol == StepSymbol::Replay ? kReplayIcon : QString());
}

QSize StepButton::sizeHint() const {
  QSize hint = Button::sizeHint();
  if (m_symbol == StepSymbol::Arrow) hint.rwidth() += metrics().gap + metrics().iconPx;
  return hint;
}

void StepButton::paintEvent(QPaintEvent* event) {
  if (m_symbol == StepSymbol::Replay) {
    Button::paintEvent(event);
    return;
  }
  QPainter painter(this);
  const int sink = paintSurface(painter);
  const shell::ui::ButtonMetrics& m = metrics();
  const int textWidth = QFontMetrics(font()).horizontalAdvance(text());
  const int contents = textWidth + m.gap + m.iconPx;
  // Label, gap and arrow are centred as one block: at width 200 with text 100, gap 8 and icon 16,
  // the block is 124 wide, the text starts at 38 and the arrow at 146.
  const int x = (width() - contents) / 2;
  painter.setPen(textColour());
  // The spare pixel keeps the label's last edge from being clipped, and sink moves label and arrow
  // together.
  painter.drawText(QRect(x, sink, textWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft,
                   text());
  const QPixmap& arrow = m_arrow.get(kArrowIcon, textColour(), m.iconPx, devicePixelRatioF());
  painter.drawPixmap(x + textWidth + m.gap, (height() - m.iconPx) / 2 + sink, arrow);
}

}  // namespace keystrel::course::ui
