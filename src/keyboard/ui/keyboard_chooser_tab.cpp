/*
 * Paints an edge tab with an icon above the current layout's id and opens the chooser sheet over
 * its window when clicked. The tab never receives the choice from the sheet directly: both watch
 * the preferences, and layoutChanged runs refresh, which renews the painted text and the
 * accessible name. Sizes and colours come from m_style, while the body and the focus ring treat
 * the right side specially because it meets the window's edge.
 */
#include "keyboard/ui/keyboard_chooser_tab.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include "keyboard/keyboard_layout.h"
#include "keyboard/ui/keyboard_chooser_sheet.h"
#include "shell/interface_preferences.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/button_keys.h"
#include "shell/ui/controls/focus_ring.h"
#include "shell/ui/controls/pointer_hover.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/fonts.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::keyboard::ui {

KeyboardChooserTab::KeyboardChooserTab(shell::ui::AppContext& context, QWidget* parent,
                                       const ChooserTabStyle& style)
    : QAbstractButton(parent)
    , m_context(context)
    , m_style(style)
    , m_ring(new shell::ui::FocusRing(context.palette, this)) {
  installAccessibility();
  // Makes Qt repaint the tab when the pointer enters or leaves, which the hover fill in paintEvent
  // relies on.
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractButton::clicked, this,
          [this] { KeyboardChooserSheet::openOver(window(), m_context); });
  connect(&context.preferences, &shell::InterfacePreferencesValue::layoutChanged, this,
          &KeyboardChooserTab::refresh);
  shell::ui::repaintOnThemeChange(this, context.palette);
  refresh();
}

void KeyboardChooserTab::refresh() {
  const KeyboardLayout& layout = m_context.preferences.currentLayout();
  setText(layout.id.toUpper());
  // The painted id is only a short code, so screen readers get the full layout name and what the
  // button does.
  setAccessibleName(QStringLiteral("Keyboard: %1. Change keyboard").arg(layout.name));
  update();
}

QSize KeyboardChooserTab::sizeHint() const {
  return {m_style.width, m_style.height};
}

// The half-pixel inset centres the 1 px border on whole pixels. On the right the body grows by the
// radius: at width 34 its corners begin to curve at x = 34, just outside the widget, so the
// visible right side stays square.
QRectF KeyboardChooserTab::bodyRect() const {
  return QRectF(rect()).adjusted(0.5, 0.5, m_style.radius, -0.5);
}

void KeyboardChooserTab::resizeEvent(QResizeEvent*) {
  // The tab runs off the window's edge, so its ring closes on the edge instead of past it.
  const double reach = m_ring->style().width + m_ring->style().offset;
  m_ring->setShape(QRectF(rect()).adjusted(0, 0, -reach, 0), m_style.radius);
}

void KeyboardChooserTab::keyPressEvent(QKeyEvent* event) {
  // Only a key that clickOnEnter did not take goes on to the base class, which handles Space.
  if (!shell::ui::clickOnEnter(*this, *event)) QAbstractButton::keyPressEvent(event);
}

void KeyboardChooserTab::paintEvent(QPaintEvent*) {
  using shell::ui::resolve;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const shell::ui::Palette& palette = m_context.palette;
  const ChooserTabColours& colours = m_style.colours.in(palette.theme());
  QPainterPath path;
  path.addRoundedRect(bodyRect(), m_style.radius, m_style.radius);
  // isDown also covers a press from the keyboard, when the pointer may be elsewhere.
  const bool hovered = shell::ui::isPointerOver(*this) || isDown();
  painter.fillPath(path, resolve(palette, hovered ? colours.hoverFill : colours.fill));
  painter.strokePath(path, QPen(resolve(palette, colours.edge), 1));
  const QColor text = resolve(palette, colours.text);
  const int iconPx = m_style.iconPx;
  const double textHeight = m_style.textPx * 1.3;
  const QPixmap& icon = m_icon.get(QStringLiteral("keyboard"), text, iconPx, devicePixelRatioF());
  // Centres icon, gap and text as one block. With the default style that is 16 + 6 + 13 = 35 px in
  // a height of 76, so the icon starts at 20.5 and the text at 42.5.
  const double top = (height() - iconPx - m_style.iconGap - textHeight) / 2;
  painter.drawPixmap(QRectF((width() - iconPx) / 2.0, top, iconPx, iconPx), icon,
                     QRectF(icon.rect()));
  painter.setPen(text);
  painter.setFont(shell::ui::fontAtSize(shell::ui::TextFamily::Mono, m_style.textPx, QFont::Bold));
  painter.drawText(QRectF(0, top + iconPx + m_style.iconGap, width(), textHeight), Qt::AlignCenter,
                   this->text());
}

}  // namespace keystrel::keyboard::ui
