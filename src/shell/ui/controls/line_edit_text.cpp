/*
 * Answers accessibility queries and edits by forwarding them to a QLineEdit held through a guarded
 * pointer. Once the field is destroyed, reads give empty, zero or -1 results and edits do nothing.
 * Ranges are character offsets whose end is exclusive, while QLineEdit wants a start and a length,
 * so each range is converted on the way. Deleting and inserting are both special cases of
 * replaceText.
 */
#include "shell/ui/controls/line_edit_text.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace keystrel::shell::ui {

LineEditText::LineEditText(QLineEdit& edit) : m_edit(&edit) {}

QString LineEditText::wholeText() const {
  return m_edit ? m_edit->text() : QString();
}

void LineEditText::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // A line edit has at most one selection, so only index 0 can name one; the zeros written above
  // stand for any other case.
  if (!m_edit || selectionIndex != 0 || !m_edit->hasSelectedText()) return;
  *startOffset = m_edit->selectionStart();
  *endOffset = m_edit->selectionEnd();
}

int LineEditText::selectionCount() const {
  return m_edit && m_edit->hasSelectedText() ? 1 : 0;
}

void LineEditText::addSelection(int startOffset, int endOffset) {
  // With a single selection available, adding one replaces whatever was selected.
  setSelection(0, startOffset, endOffset);
}

void LineEditText::removeSelection(int selectionIndex) {
  if (m_edit && selectionIndex == 0) m_edit->deselect();
}

void LineEditText::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (!m_edit || selectionIndex != 0) return;
  // Offsets 2 and 5 become start 2 and length 3.
  m_edit->setSelection(startOffset, endOffset - startOffset);
}

int LineEditText::cursorPosition() const {
  return m_edit ? m_edit->cursorPosition() : 0;
}

void LineEditText::setCursorPosition(int position) {
  if (m_edit) m_edit->setCursorPosition(position);
}

QString LineEditText::text(int startOffset, int endOffset) const {
  if (!m_edit || startOffset > endOffset) return {};
  return m_edit->text().mid(startOffset, endOffset - startOffset);
}

int LineEditText::characterCount() const {
  return static_cast<int>(wholeText().size());
}

QRect LineEditText::characterRect(int offset) const {
  if (!m_edit) return {};
  const QString text = m_edit->text();
  // The position after the last character is a valid caret place but has no character, so it gives
  // an empty rectangle.
  if (offset < 0 || offset >= text.size()) return {};
  // Close enough for a short, unscrolled field: the caret sits where the text starts.
  const QFontMetrics metrics(m_edit->font());
  const QRect inside = m_edit->contentsRect().marginsRemoved(m_edit->textMargins());
  // The width of the text before the character gives its left edge; offset 0 adds nothing.
  const int x = inside.left() + metrics.horizontalAdvance(text.left(offset));
  const QRect box(x, inside.top(), metrics.horizontalAdvance(text.at(offset)), inside.height());
  return QRect(m_edit->mapToGlobal(box.topLeft()), box.size());
}

int LineEditText::offsetAtPoint(const QPoint& point) const {
  return m_edit ? m_edit->cursorPositionAt(m_edit->mapFromGlobal(point)) : -1;
}

void LineEditText::scrollToSubstring(int startIndex, int) {
  // Moving the caret makes the line edit scroll to it, so the caret does not stay where the user
  // left it.
  setCursorPosition(startIndex);
}

QString LineEditText::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = offset;
  // No formatting is reported, and the range is empty at the offset asked for.
  return {};
}

void LineEditText::deleteText(int startOffset, int endOffset) {
  replaceText(startOffset, endOffset, {});
}

void LineEditText::insertText(int offset, const QString& text) {
  replaceText(offset, offset, text);
}

void LineEditText::replaceText(int startOffset, int endOffset, const QString& text) {
  if (!m_edit || m_edit->isReadOnly() || startOffset > endOffset) return;
  // Through the line edit's own editing, so its validator and textEdited still apply.
  m_edit->setSelection(startOffset, endOffset - startOffset);
  // Inserting replaces the selected range: empty text deletes it, and an empty range only places
  // the caret before the insertion.
  m_edit->insert(text);
}

}  // namespace keystrel::shell::ui
