#include "keyboard/ui/hand_caption.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>

#include "keyboard/keyboard_layouts.h"
#include "keyboard/ui/finger_swatch.h"
#include "shell/palette_roles.h"
#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/drawing_cache.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::keyboard::ui {
namespace {

constexpr shell::ui::TextStyle kCaptionText{14.0, std::nullopt, shell::ColourRole::Foreground};
constexpr shell::ui::TextStyle kCaptionStrongText{14.0, QFont::Bold, shell::ColourRole::Foreground};
constexpr int kSwatchGap = 8;

}  // namespace

// The words, the strong part in bold, drawn directly: the caption changes with every
// keystroke, and a rich-text label would lay out a whole document each time.
class HandCaption::Line : public QWidget, public shell::ui::AccessibleControl {
 public:
  Line(const shell::ui::Palette& palette, QWidget* parent)
      : QWidget(parent)
      , m_palette(palette)
      , m_font(shell::ui::fontFor(kCaptionText))
      , m_strongFont(shell::ui::fontFor(kCaptionStrongText)) {
    installAccessibility();
    shell::ui::repaintOnThemeChange(this, palette);
  }

  void setText(const HandCaptionText& text) {
    if (text.strong == m_text.strong && text.rest == m_text.rest) return;
    m_text = text;
    setAccessibleName(text.sentence());
    updateGeometry();
    update();
  }

  QSize sizeHint() const override {
    const QFontMetricsF strong(m_strongFont);
    const QFontMetricsF plain(m_font);
    const qreal width =
        strong.horizontalAdvance(m_text.strong) + plain.horizontalAdvance(m_text.rest);
    return {static_cast<int>(std::ceil(width)),
            static_cast<int>(std::ceil(std::max(strong.height(), plain.height())))};
  }
  QSize minimumSizeHint() const override { return sizeHint(); }
  QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Each key has its own sentence; kept as pictures, typing past them again draws no text.
    const QColor colour = shell::ui::colourFor(m_palette, kCaptionText);
    shell::ui::DrawingKey key =
        shell::ui::DrawingKey(u"hand-caption").add(m_text.strong).add(m_text.rest).add(colour);
    const QPixmap picture = shell::ui::sharedDrawing(
        std::move(key), size(), devicePixelRatioF(), [&](QPainter& painter) {
          painter.setPen(colour);
          const QFontMetricsF strong(m_strongFont);
          const QFontMetricsF plain(m_font);
          const qreal ascent = std::max(strong.ascent(), plain.ascent());
          const qreal descent = std::max(strong.descent(), plain.descent());
          const qreal baseline = (height() - ascent - descent) / 2 + ascent;
          painter.setFont(m_strongFont);
          painter.drawText(QPointF(0, baseline), m_text.strong);
          painter.setFont(m_font);
          painter.drawText(QPointF(strong.horizontalAdvance(m_text.strong), baseline), m_text.rest);
        });
    QPainter(this).drawPixmap(0, 0, picture);
  }

 private:
  const shell::ui::Palette& m_palette;
  QFont m_font;
  QFont m_strongFont;
  HandCaptionText m_text;
};

HandCaption::HandCaption(const shell::ui::Palette& palette, QWidget* parent)
    : QWidget(parent)
    , m_swatch(new FingerSwatch(palette, Finger::Thumb))
    , m_line(new Line(palette, this)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(kSwatchGap);
  row->addStretch(1);
  row->addWidget(m_swatch, 0, Qt::AlignVCenter);
  row->addWidget(m_line);
  row->addStretch(1);
  setCaption({}, defaultLayout());
}

void HandCaption::setCaption(const HandCaptionInputs& inputs, const KeyboardLayout& layout) {
  m_text = handCaption(inputs, layout);
  m_swatch->setVisible(inputs.finger.has_value());
  if (inputs.finger) m_swatch->setFinger(*inputs.finger);
  m_line->setText(m_text);
}

}  // namespace keystrel::keyboard::ui
