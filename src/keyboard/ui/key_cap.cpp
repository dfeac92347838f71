/*
 * Draws a single key as an inline widget of fixed size. The setters store their value and ask for
 * a repaint; those that can change the size also call updateGeometry(), so a layout asks
 * sizeHint() again. paintEvent() turns the tone into a key state, gets the colours from
 * keyColours() and paints the body before the text.
 */
#include "keyboard/ui/key_cap.h"

#include <QFontMetricsF>
#include <QPainter>

#include "keyboard/key_state.h"
#include "keyboard/keyboard_geometry.h"
#include "keyboard/ui/key_colours.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/fonts.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::keyboard::ui {
namespace {

KeyState stateOf(KeyCapTone tone) {
  switch (tone) {
    case KeyCapTone::Lit:
      return KeyState::Lit;
    case KeyCapTone::Hint:
      return KeyState::Finger;
    // Ends as the idle state, whose colours never use the accent, so a finger set on a neutral cap
    // does not show.
    case KeyCapTone::Neutral:
      break;
  }
  return KeyState::Idle;
}

}  // namespace

KeyCap::KeyCap(const shell::ui::Palette& palette, const QString& text, QWidget* parent)
    : QWidget(parent), m_palette(palette), m_text(text) {
  installAccessibility();
  setAccessibleName(text);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  shell::ui::repaintOnThemeChange(this, palette);
}

void KeyCap::setText(const QString& text) {
  if (text == m_text) return;
  m_text = text;
  setAccessibleName(text);
  updateGeometry();
  update();
}

void KeyCap::setFinger(std::optional<Finger> finger) {
  m_finger = finger;
  update();
}

void KeyCap::setTone(KeyCapTone tone) {
  m_tone = tone;
  update();
}

void KeyCap::setStyle(const KeyCapStyle& style) {
  m_style = style;
  updateGeometry();
  update();
}

QSize KeyCap::sizeHint() const {
  // Has to be the font that paintEvent() draws with, or the measured width no longer fits the
  // text.
  const QFontMetricsF metrics(
      shell::ui::fontAtSize(shell::ui::TextFamily::Mono, m_style.textPx, QFont::DemiBold));
  return keyCapSize(metrics.horizontalAdvance(m_text), m_style.height).toSize();
}

void KeyCap::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const KeyLook look{stateOf(m_tone), std::nullopt, m_finger};
  const KeyColours colours = keyColours(m_palette, look, m_finger.has_value(), false);
  const QRectF face = keyCapFace(size());
  // The transparent ring makes paintKeyBody() skip the ring step, so the gap colour passed last is
  // not painted.
  paintKeyBody(painter, face, shell::ui::kRadiusSmall,
               {colours.face, colours.border, colours.text, colours.edge, Qt::transparent, 0},
               m_palette.color(shell::ColourRole::KeyFace));
  painter.setPen(colours.text);
  painter.setFont(
      shell::ui::fontAtSize(shell::ui::TextFamily::Mono, m_style.textPx, QFont::DemiBold));
  painter.drawText(face, Qt::AlignCenter, m_text);
}

}  // namespace keystrel::keyboard::ui
