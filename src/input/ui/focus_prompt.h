#pragma once

#include <QPixmap>
#include <QWidget>

#include "input/ui/typing_area_style.h"

namespace keystrel::input::ui {

// "Click here or press any key to type", shown over the dimmed passage. Clicks pass
// through it to the input underneath.
class FocusPrompt : public QWidget {
  Q_OBJECT

 public:
  explicit FocusPrompt(QWidget* parent = nullptr);

  static const QString kText;

  void setStyle(const TypingAreaStyle& style);
  void setOpacity(qreal opacity);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TypingAreaStyle m_style;
  QPixmap m_icon;
  qreal m_opacity = 1.0;
};

}  // namespace keystrel::input::ui
