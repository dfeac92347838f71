#pragma once

#include <QFont>
#include <QList>
#include <QWidget>

#include "input/passage_layout.h"
#include "input/ui/typing_area_style.h"
#include "input/words.h"

namespace keystrel::shell::ui {
class Blink;
class Motion;
}  // namespace keystrel::shell::ui

namespace keystrel::input::ui {

// Draws the passage: every character in the colour of its mark, and the caret.
// It only draws; the typing area decides what to show and where to scroll.
class PassageView : public QWidget {
  Q_OBJECT

 public:
  explicit PassageView(shell::ui::Motion& motion, QWidget* parent = nullptr);

  void setStyle(const TypingAreaStyle& style);
  void setFontPixelSize(qreal pixelSize);
  // Returns true when the shown window of the text moved on.
  bool setContent(const QString& text, const QString& statusString, int cursor, bool showCaret);
  void setScrollTop(qreal scrollTop);

  qreal lineHeight() const { return m_lineHeight; }
  qreal fontPixelSize() const { return m_fontPx; }
  qreal scrollTop() const { return m_scrollTop; }
  int caretLine() const { return m_layout.lineOf(m_cursor); }
  const PassageLayout& layout() const { return m_layout; }
  QRect caretRect() const;
  bool caretBright() const;

 Q_SIGNALS:
  // The lines were broken anew for another width or font size.
  void layoutChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void relayout();
  void restartBlink();
  // Characters `start` to `end` (past the last) of one line.
  void drawLine(QPainter& painter, const PassageLine& line, int start, int end, qreal top) const;
  qreal baselineOffset() const;
  QRegion cellsBetween(int first, int last) const;

  TypingAreaStyle m_style;
  QFont m_pendingFont;
  QFont m_markedFont;
  qreal m_fontPx = 0;
  qreal m_advance = 1;
  qreal m_ascent = 0;
  qreal m_descent = 0;
  qreal m_lineHeight = 0;

  QString m_text;
  QList<Word> m_words;
  QString m_statusString;
  int m_cursor = 0;
  bool m_showCaret = true;
  PassageLayout m_layout;
  qreal m_scrollTop = 0;

  shell::ui::Blink* m_blink;
};

}  // namespace keystrel::input::ui
