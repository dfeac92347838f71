/*
 * Draws one tab and reports what the user does with it, while the choice itself is made by whoever
 * listens. A click or a moveAsked signal goes out, and the answer comes back through setChecked,
 * which runs checkStateSet to tell assistive tools and repaint. sizeHint and paintEvent share the
 * same paddings and must change together.
 */
#include "progress/ui/progress_tab_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include "shell/ui/controls/button_keys.h"
#include "shell/ui/controls/focus_ring.h"
#include "shell/ui/controls/pointer_hover.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::progress::ui {
namespace {

using shell::ColourRole;

constexpr shell::ui::TextStyle kTabText{14.0, QFont::Medium, ColourRole::Foreground};
constexpr int kIconPx = 16;
constexpr int kHeight = 36;

}  // namespace

ProgressTabButton::ProgressTabButton(const shell::ui::Palette& palette, const QString& text,
                                     const QString& icon, QWidget* parent)
    : QAbstractButton(parent)
    , m_palette(palette)
    , m_iconName(icon)
    , m_ring(new shell::ui::FocusRing(palette, this)) {
  installAccessibility();
  setCheckable(true);
  // The owner sets the checked state of each tab itself; Qt's own exclusive grouping would refuse
  // to uncheck the current one.
  setAutoExclusive(false);
  // Makes Qt repaint the tab when the pointer enters or leaves, which the hover fill in paintEvent
  // relies on.
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::PointingHandCursor);
  setText(text);
  setAccessibleName(text);
  setFont(shell::ui::fontFor(kTabText));
  m_ring->setRadius(shell::ui::kRadiusMedium);
  shell::ui::repaintOnThemeChange(this, palette);
}

QSize ProgressTabButton::sizeHint() const {
  const int textWidth = QFontMetrics(font()).horizontalAdvance(text());
  // For a text 60 wide this gives 76 plus two side paddings and the gap; at that width,
  // paintEvent's text rectangle is exactly 60 wide.
  return {shell::ui::kSpace3 * 2 + kIconPx + shell::ui::kSpace2 + textWidth, kHeight};
}

void ProgressTabButton::addAccessibleStates(QAccessible::State& state) const {
  state.selectable = true;
  state.selected = isChecked();
}

void ProgressTabButton::checkStateSet() {
  QAccessible::State changed;
  // In this event a set flag means "this state changed", not its new value, so it is true for
  // unchecking too. addAccessibleStates supplies the value.
  changed.selected = true;
  notifyStateChange(this, changed);
  update();
}

void ProgressTabButton::keyPressEvent(QKeyEvent* event) {
  if (const std::optional<shell::ui::RadioMove> move =
          shell::ui::radioMoveForKey(event->key(), Qt::Horizontal);
      move && event->modifiers() == Qt::NoModifier) {
    // The key stops here, because QAbstractButton would answer an arrow by moving the focus
    // itself. With a modifier held, the key goes on to the handling below.
    Q_EMIT moveAsked(*move);
    return;
  }
  if (!shell::ui::clickOnEnter(*this, *event)) QAbstractButton::keyPressEvent(event);
}

void ProgressTabButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const bool chosen = isChecked();
  if (chosen || shell::ui::isPointerOver(*this)) {
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), shell::ui::kRadiusMedium, shell::ui::kRadiusMedium);
    // Being chosen wins over hover. A tab that is neither gets no fill, so what lies behind it
    // shows through.
    painter.fillPath(shape, m_palette.color(chosen ? ColourRole::Background : ColourRole::Muted));
  }
  const QColor colour =
      m_palette.color(chosen ? ColourRole::Foreground : ColourRole::MutedForeground);
  // At the hinted height of 36 this is (36 - 16) / 2 = 10, which centres the icon.
  const int iconTop = (height() - kIconPx) / 2;
  painter.drawPixmap(shell::ui::kSpace3, iconTop,
                     m_icon.get(m_iconName, colour, kIconPx, devicePixelRatioF()));
  painter.setPen(colour);
  painter.setFont(font());
  const QRect textRect(shell::ui::kSpace3 + kIconPx + shell::ui::kSpace2, 0,
                       width() - shell::ui::kSpace3 * 2 - kIconPx - shell::ui::kSpace2, height());
  painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text());
}

}  // namespace keystrel::progress::ui
