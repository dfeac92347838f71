#pragma once

#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QPointer>

class QLineEdit;

namespace keystrel::shell::ui {

// A line edit's text, caret and selection for screen readers, so a field that is also a
// control of ours (a number field) reads and edits as Qt's own fields do.
class LineEditText : public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
 public:
  explicit LineEditText(QLineEdit& edit);

  QString wholeText() const;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  QPointer<QLineEdit> m_edit;
};

}  // namespace keystrel::shell::ui
