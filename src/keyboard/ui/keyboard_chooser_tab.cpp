#include "keyboard/ui/keyboard_chooser_tab.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include "keyboard/keyboard_layout.h"
#include "keyboard/ui/keyboard_chooser_sheet.h"
#include "shell/interface_preferences.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/button_keys.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/fonts.h"
#include "shell/ui/palette.h"

namespace keystrel::keyboard::ui {
namespace {

using shell::ColourRole;

constexpr int kHeight = 76;
constexpr int kIconPx = 16;
constexpr double kTextPx = 10;

}  // namespace

KeyboardChooserTab::KeyboardChooserTab(shell::ui::AppContext& context, QWidget* parent)
    : QAbstractButton(parent), m_context(context) {
  installAccessibility();
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractButton::clicked, this,
          [this] { KeyboardChooserSheet::openOver(window(), m_context); });
  connect(&context.preferences, &shell::InterfacePreferencesValue::layoutChanged, this,
          &KeyboardChooserTab::refresh);
  connect(&context.palette, &shell::ui::Palette::changed, this, qOverload<>(&QWidget::update));
  refresh();
}

void KeyboardChooserTab::refresh() {
  const KeyboardLayout& layout = m_context.preferences.currentLayout();
  setText(layout.id.toUpper());
  setAccessibleName(QStringLiteral("Keyboard: %1. Change keyboard").arg(layout.name));
  update();
}

QSize KeyboardChooserTab::sizeHint() const {
  return {kWidth, kHeight};
}

void KeyboardChooserTab::enterEvent(QEnterEvent*) {
  update();
}
void KeyboardChooserTab::leaveEvent(QEvent*) {
  update();
}

void KeyboardChooserTab::keyPressEvent(QKeyEvent* event) {
  if (!shell::ui::clickOnEnter(*this, *event)) QAbstractButton::keyPressEvent(event);
}

void KeyboardChooserTab::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const shell::ui::Palette& palette = m_context.palette;
  // Rounded on the left only: the right side runs off the window's edge.
  const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, shell::ui::kRadiusLarge, -0.5);
  QPainterPath path;
  path.addRoundedRect(body, shell::ui::kRadiusLarge, shell::ui::kRadiusLarge);
  const bool hovered = underMouse() || isDown();
  painter.fillPath(path, palette.color(hovered ? ColourRole::Muted : ColourRole::Card));
  painter.strokePath(path, QPen(palette.color(hasFocus() ? shell::kRingRole : ColourRole::Border),
                                hasFocus() ? 2 : 1));
  const QColor text = palette.color(ColourRole::Foreground);
  const QPixmap& icon = m_icon.get(QStringLiteral("keyboard"), text, kIconPx, devicePixelRatioF());
  const double top = (height() - kIconPx - 6 - kTextPx * 1.3) / 2;
  painter.drawPixmap(QRectF((width() - kIconPx) / 2.0, top, kIconPx, kIconPx), icon,
                     QRectF(icon.rect()));
  painter.setPen(text);
  painter.setFont(shell::ui::monoFont(kTextPx, QFont::Bold));
  painter.drawText(QRectF(0, top + kIconPx + 6, width(), kTextPx * 1.3), Qt::AlignCenter,
                   this->text());
}

}  // namespace keystrel::keyboard::ui
