#pragma once

#include <array>

#include <QFont>
#include <QLabel>
#include <QMargins>

#include "shell/ui/controls/text_style.h"

namespace keystrel::shell::ui {

// A label whose text wraps to the width it is given. Layouts ask a wrapped paragraph its height
// at the same few widths again and again while they settle, and each answer lays the text out
// afresh; this label remembers the height for its last few widths, so each width is measured
// once for as long as the text, font and margins stay as they are.
class WrappedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit WrappedLabel(const QString& text = QString(), QWidget* parent = nullptr);
  explicit WrappedLabel(QWidget* parent) : WrappedLabel(QString(), parent) {}

  int heightForWidth(int width) const override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // What a height depends on besides the width. setText, setIndent and the like send no
  // event, so the label compares them on each question instead.
  struct Measure {
    QString text;
    QFont font;
    QMargins margins;
    int margin = 0;
    int indent = 0;
    bool wordWrap = false;
    Qt::TextFormat format = Qt::AutoText;
    bool operator==(const Measure&) const = default;
  };
  struct Remembered {
    int width = -1;
    int height = 0;
  };
  Measure measureNow() const;
  void forget() const;

  mutable Measure m_measure;
  mutable std::array<Remembered, 4> m_heights;
  mutable std::size_t m_next = 0;  // the slot the next new width takes
};

// A wrapped label in the style.
QLabel* wrappedLabel(const QString& text, const Palette& palette, const TextStyle& style,
                     QWidget* parent = nullptr);

}  // namespace keystrel::shell::ui
