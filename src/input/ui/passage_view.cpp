/*
 * Keeps the text, marks and cursor last given to setContent and paints them on a grid of equal
 * cells. A character's x is its distance from the line start times m_advance, and its y is the
 * line index times m_lineHeight less the scroll offset. New text, font, width or window start goes
 * through relayout, while a plain keystroke only repaints the cells it touched. The status string
 * must cover the whole text, because drawLine looks up a mark for every character it draws.
 */
#include "input/ui/passage_view.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include "input/character_status.h"
#include "shell/ui/blink.h"
#include "shell/ui/fonts.h"

namespace keystrel::input::ui {

PassageView::PassageView(shell::ui::Motion& motion, QWidget* parent)
    : QWidget(parent)
    , m_blink(new shell::ui::Blink(motion, TypingAreaStyle::kCaretShownMs,
                                   TypingAreaStyle::kCaretCycleMs, this)) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  // A blink changes nothing but the caret, so only its rectangle is painted again.
  connect(m_blink, &shell::ui::Blink::shownChanged, this, [this] { update(caretRect()); });
  // m_fontPx starts at 0, so this call gets past the equality check and fills in the metrics that
  // layout and painting divide by.
  setFontPixelSize(TypingAreaStyle::kFontPx);
}

void PassageView::setStyle(const TypingAreaStyle& style) {
  m_style = style;
  update();
}

void PassageView::setFontPixelSize(qreal pixelSize) {
  if (pixelSize == m_fontPx) return;
  m_fontPx = pixelSize;
  m_pendingFont = shell::ui::fontAtSize(shell::ui::TextFamily::Mono, pixelSize, QFont::Normal);
  m_markedFont = shell::ui::fontAtSize(shell::ui::TextFamily::Mono, pixelSize, QFont::DemiBold);
  const QFontMetricsF metrics(m_pendingFont);
  // One advance serves both weights, which relies on the font being monospaced. The floor of 1
  // keeps the divisions by m_advance defined.
  m_advance = std::max<qreal>(1.0, metrics.horizontalAdvance(QLatin1Char('M')));
  m_ascent = metrics.ascent();
  m_descent = metrics.descent();
  m_lineHeight = TypingAreaStyle::kLineHeightEm * pixelSize;
  // The metrics must be set by now, since the column count depends on m_advance; listeners to the
  // signal below then read the new line height and caret line.
  relayout();
  Q_EMIT layoutChanged();
}

bool PassageView::setContent(const QString& text, const QString& statusString, int cursor,
                             bool showCaret) {
  const bool textChanged = text != m_text;
  if (textChanged) {
    m_text = text;
    m_words = splitWords(text);
  }
  const int previousCursor = m_cursor;
  const bool caretMoved = cursor != m_cursor || showCaret != m_showCaret;
  const bool caretShownChanged = showCaret != m_showCaret;
  if (!textChanged && !caretMoved && statusString == m_statusString) return false;
  m_statusString = statusString;
  m_cursor = cursor;
  m_showCaret = showCaret;
  // Has to be compared before relayout replaces the old window start. Going from cursor 2699 to
  // 2700 moves the window from 0 to 1500, and the lines before it drop out.
  const bool windowMoved = passageWindowStart(cursor) != m_layout.windowStart;
  if (textChanged || windowMoved) relayout();
  if (caretMoved) restartBlink();
  if (textChanged || windowMoved || caretShownChanged) {
    update();
  } else {
    // A keystroke changes the marks between the old and the new cursor and moves the caret:
    // only those cells are drawn again.
    update(cellsBetween(std::min(previousCursor, cursor), std::max(previousCursor, cursor)));
  }
  return windowMoved;
}

// Both ends are included because the last cell holds the caret: typing at 10 moves the cursor to
// 11 and repaints cells 10 and 11. The cells are taken one by one, since the range may run over a
// line break. Offsets before the window are left out, and the end of the text counts as part of
// the last line.
QRegion PassageView::cellsBetween(int first, int last) const {
  QRegion region;
  if (m_layout.lines.isEmpty()) return region;
  for (int offset = std::max(first, m_layout.windowStart); offset <= last; ++offset) {
    const int lineIndex = m_layout.lineOf(offset);
    const PassageLine& line = m_layout.lines.at(lineIndex);
    const qreal x = (offset - line.start) * m_advance;
    // Wide enough to take in the caret, which straddles the cell's left edge.
    region += QRectF(x - TypingAreaStyle::kCaretWidthPx, lineIndex * m_lineHeight - m_scrollTop,
                     m_advance + 2 * TypingAreaStyle::kCaretWidthPx, m_lineHeight)
                  .toAlignedRect();
  }
  return region;
}

void PassageView::setScrollTop(qreal scrollTop) {
  if (scrollTop == m_scrollTop) return;
  m_scrollTop = scrollTop;
  // Every line shifts with the offset, so the whole view is painted again.
  update();
}

void PassageView::restartBlink() {
  // A hidden view asks for no frames.
  if (m_showCaret && isVisible()) {
    m_blink->start();
  } else {
    m_blink->stop();
  }
}

bool PassageView::caretBright() const {
  return m_blink->isShown();
}

void PassageView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  restartBlink();
}

void PassageView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  m_blink->stop();
}

void PassageView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
  // Sent after the relayout, so a listener that asks for caretLine gets the line in the new
  // layout.
  Q_EMIT layoutChanged();
}

void PassageView::relayout() {
  // Only whole cells count: a width of 805 with an advance of 10 gives 80 columns. A view narrower
  // than one cell still gets one.
  const int columns = std::max(1, static_cast<int>(std::floor(width() / m_advance)));
  m_layout = layoutPassage(m_words, passageWindowStart(m_cursor), columns);
}

// With a line height of 48, an ascent of 22 and a descent of 6, the baseline lies (48 - 28) / 2 +
// 22 = 32 below the line's top.
qreal PassageView::baselineOffset() const {
  // The glyphs sit in the middle of the tall line, as half-leading puts them.
  return (m_lineHeight - (m_ascent + m_descent)) / 2.0 + m_ascent;
}

QRect PassageView::caretRect() const {
  // There is no caret past the last character; the null rectangle tells paintEvent to draw none.
  if (!m_showCaret || m_cursor >= m_text.size() || m_layout.lines.isEmpty()) return {};
  const int lineIndex = m_layout.lineOf(m_cursor);
  const PassageLine& line = m_layout.lines.at(lineIndex);
  const qreal caretHeight = TypingAreaStyle::kCaretHeightEm * m_fontPx;
  // Half the caret's width lies left of the cell, so it stands on the boundary between two
  // characters.
  const qreal x = (m_cursor - line.start) * m_advance - TypingAreaStyle::kCaretWidthPx / 2.0;
  const qreal centre = lineIndex * m_lineHeight - m_scrollTop + m_lineHeight / 2.0;
  return QRectF(x, centre - caretHeight / 2.0, TypingAreaStyle::kCaretWidthPx, caretHeight)
      .toAlignedRect();
}

void PassageView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setClipRect(event->rect());
  if (!m_layout.lines.isEmpty() && m_lineHeight > 0) {
    // Only the lines the changed area touches.
    const QRect dirty = event->rect();
    const int first =
        std::max(0, static_cast<int>(std::floor((m_scrollTop + dirty.top()) / m_lineHeight)));
    const int last =
        std::min(static_cast<int>(m_layout.lines.size()) - 1,
                 static_cast<int>(std::floor((m_scrollTop + dirty.bottom()) / m_lineHeight)));
    // Only the columns it touches, with a cell either side for glyphs that overhang.
    const int firstColumn = std::max(0, static_cast<int>(std::floor(dirty.left() / m_advance)) - 1);
    // One past the last column to draw; right() is inclusive, hence the + 1. With an advance of
    // 10, a dirty area from 40 to 49 gives columns 3 up to but not including 6.
    const int lastColumn = static_cast<int>(std::ceil((dirty.right() + 1) / m_advance)) + 1;
    for (int i = first; i <= last; ++i) {
      const PassageLine& line = m_layout.lines.at(i);
      // On a line that ends before the dirty columns, start and end both become line.end and
      // nothing is drawn.
      const int start = std::min(line.end, line.start + firstColumn);
      const int end = std::min(line.end, line.start + lastColumn);
      drawLine(painter, line, start, end, i * m_lineHeight - m_scrollTop);
    }
  }
  const QRect caret = caretRect();
  if (!caret.isNull()) {
    // Painted last, over the glyphs. The aligned rectangle may have been rounded wider, so the
    // width comes from the constant.
    painter.fillRect(QRectF(caret.x(), caret.y(), TypingAreaStyle::kCaretWidthPx, caret.height()),
                     caretBright() ? m_style.caret : m_style.caretDim);
  }
}

// Splits the range into runs of equal marks, so that font and pen are set once a run: two correct
// characters, a wrong one and a pending one make three runs. Each run gets its x afresh from the
// line start, so a partial repaint lands exactly where the full one did.
void PassageView::drawLine(QPainter& painter, const PassageLine& line, int start, int end,
                           qreal top) const {
  const qreal baseline = top + baselineOffset();
  int runStart = start;
  while (runStart < end) {
    const input::CharacterStatus status = input::statusAt(m_statusString.at(runStart));
    int runEnd = runStart + 1;
    while (runEnd < end && input::statusAt(m_statusString.at(runEnd)) == status)
      ++runEnd;

    const qreal x = (runStart - line.start) * m_advance;
    const qreal runWidth = (runEnd - runStart) * m_advance;
    // Tint and underline go down before the text, so the glyphs lie on top of them.
    if (status == input::CharacterStatus::Incorrect) {
      painter.fillRect(QRectF(x, baseline - m_ascent, runWidth, m_ascent + m_descent),
                       m_style.incorrectTint);
      // A wrong space shows the tint alone: an underline there would look like a typed mark.
      for (int i = runStart; i < runEnd; ++i) {
        if (m_text.at(i) == QLatin1Char(' ')) continue;
        painter.fillRect(
            QRectF((i - line.start) * m_advance, baseline + TypingAreaStyle::kUnderlineOffsetPx,
                   m_advance, TypingAreaStyle::kUnderlineThicknessPx),
            m_style.incorrect);
      }
    }
    const QColor colour = status == input::CharacterStatus::Pending   ? m_style.pending
                          : status == input::CharacterStatus::Correct ? m_style.correct
                                                                      : m_style.incorrect;
    // Correct and incorrect characters share the heavier font; only their colour tells them apart.
    painter.setFont(status == input::CharacterStatus::Pending ? m_pendingFont : m_markedFont);
    painter.setPen(colour);
    painter.drawText(QPointF(x, baseline), m_text.mid(runStart, runEnd - runStart));
    runStart = runEnd;
  }
}

}  // namespace keystrel::input::ui
