/*
 * Paints a one-line caption: an optional finger dot, a bold part and a regular part, centred as
 * one picture. setCaption() turns the inputs into text, updates the accessible name and asks for a
 * repaint; paintEvent() then fetches or draws the picture for that text. Width and height are
 * measured by the same helpers for layout and for painting, so the two agree.
 */
#include "keyboard/ui/hand_caption.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include "keyboard/keyboard_layouts.h"
#include "keyboard/ui/finger_swatch.h"
#include "shell/palette_roles.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/drawing_cache.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::keyboard::ui {
namespace {

constexpr shell::ui::TextStyle kCaptionText{14.0, std::nullopt, shell::ColourRole::Foreground};
constexpr shell::ui::TextStyle kCaptionStrongText{14.0, QFont::Bold, shell::ColourRole::Foreground};
constexpr int kSwatchSize = 10;
constexpr int kSwatchGap = 8;

}  // namespace

HandCaption::HandCaption(const shell::ui::Palette& palette, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_font(shell::ui::fontFor(kCaptionText))
    , m_strongFont(shell::ui::fontFor(kCaptionStrongText)) {
  installAccessibility();
  shell::ui::repaintOnThemeChange(this, palette);
  // The fonts must be set by now, because setCaption() measures the text with them.
  setCaption({}, defaultLayout());
}

void HandCaption::setCaption(const HandCaptionInputs& inputs, const KeyboardLayout& layout) {
  HandCaptionText text = handCaption(inputs, layout);
  if (text.strong == m_text.strong && text.rest == m_text.rest && inputs.finger == m_finger) return;
  m_text = std::move(text);
  m_finger = inputs.finger;
  setAccessibleName(m_text.sentence());
  // The width only grows. Captions 300, 260 and 320 wide in turn trigger a new layout for the
  // first and the third, while the second just repaints.
  if (const int width = captionWidth(); width > m_widestShown) {
    m_widestShown = width;
    updateGeometry();
  }
  update();
}

void HandCaption::setBackdrop(shell::ColourRole role) {
  m_backdrop.set(*this, role);
}

int HandCaption::captionWidth() const {
  const qreal words = QFontMetricsF(m_strongFont).horizontalAdvance(m_text.strong) +
                      QFontMetricsF(m_font).horizontalAdvance(m_text.rest);
  // Text 120.3 wide is rounded up to 121, and a finger adds 10 + 8 for the dot and its gap, giving
  // 139.
  return static_cast<int>(std::ceil(words)) + (m_finger ? kSwatchSize + kSwatchGap : 0);
}

int HandCaption::lineHeight() const {
  const qreal text = std::max(QFontMetricsF(m_strongFont).height(), QFontMetricsF(m_font).height());
  return std::max(static_cast<int>(std::ceil(text)), kSwatchSize);
}

QSize HandCaption::sizeHint() const {
  return {m_widestShown, lineHeight()};
}

void HandCaption::paintEvent(QPaintEvent* event) {
  // Each key has its own sentence; kept as pictures, typing past them again draws no text.
  const QColor colour = shell::ui::colourFor(m_palette, kCaptionText);
  const QSize pictureSize(captionWidth(), lineHeight());
  shell::ui::DrawingKey key =
      shell::ui::DrawingKey(u"hand-caption").add(m_text.strong).add(m_text.rest).add(colour);
  // The key must take in whatever changes the picture. Without the dot's colour, the same words
  // with another finger or none would get the wrong picture.
  if (m_finger) key.add(m_palette.color(*m_finger));
  const qreal ratio = devicePixelRatioF();
  const QPixmap picture =
      shell::ui::sharedDrawing(std::move(key), pictureSize, ratio, [&](QPainter& painter) {
        qreal x = 0;
        if (m_finger) {
          const int top = (pictureSize.height() - kSwatchSize) / 2;
          painter.drawPixmap(0, top, fingerDot(m_palette, *m_finger, kSwatchSize, ratio));
          x = kSwatchSize + kSwatchGap;
        }
        painter.setPen(colour);
        const QFontMetricsF strong(m_strongFont);
        const QFontMetricsF plain(m_font);
        const qreal ascent = std::max(strong.ascent(), plain.ascent());
        const qreal descent = std::max(strong.descent(), plain.descent());
        // Both fonts share one baseline, so bold and regular words line up. With a height of 20,
        // an ascent of 14 and a descent of 4, it lies at (20 - 18) / 2 + 14 = 15.
        const qreal baseline = (pictureSize.height() - ascent - descent) / 2 + ascent;
        painter.setFont(m_strongFont);
        painter.drawText(QPointF(x, baseline), m_text.strong);
        painter.setFont(m_font);
        painter.drawText(QPointF(x + strong.horizontalAdvance(m_text.strong), baseline),
                         m_text.rest);
      });
  QPainter painter(this);
  // The backdrop goes first, since the picture holds only the dot and the words.
  m_backdrop.paint(painter, event->rect(), m_palette);
  painter.drawPixmap((width() - pictureSize.width()) / 2, (height() - pictureSize.height()) / 2,
                     picture);
}

}  // namespace keystrel::keyboard::ui
