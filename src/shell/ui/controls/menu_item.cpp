/*
 * Draws one checkable row of a menu: an optional icon, a label, and a note at the right that shows
 * only while the row is checked. The checked state also picks the label's weight and decides
 * whether the note is the accessible description, which describeChoice works out. Size is
 * independent of that state, so checking another row does not change the layout.
 */
#include "shell/ui/controls/menu_item.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include "shell/ui/controls/button_keys.h"
#include "shell/ui/controls/pointer_hover.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::shell::ui {
namespace {

constexpr int kIconPx = 16;
constexpr int kInset = 8;
constexpr int kLabelX = 34;
constexpr int kNoteGap = 24;
constexpr int kMinimumWidth = 168;
constexpr TextStyle kLabelText{14.0, std::nullopt, ColourRole::Foreground};
constexpr TextStyle kChosenLabelText{14.0, QFont::Medium, ColourRole::Foreground};
// Says which item is chosen.
constexpr TextStyle kNoteText = kHintText;

}  // namespace

MenuItem::MenuItem(const Palette& palette, const QString& label, const QString& icon,
                   QWidget* parent)
    : QAbstractButton(parent), m_palette(palette), m_icon(icon) {
  installAccessibility();
  setText(label);
  setAccessibleName(label);
  setCheckable(true);
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::StrongFocus);
  setFont(fontFor(kLabelText));
  repaintOnThemeChange(this, palette);
}

void MenuItem::setChosenNote(const QString& note) {
  m_chosenNote = note;
  describeChoice();
  // The note's width is part of the size hint, so the layout has to ask for it again.
  updateGeometry();
  update();
}

QSize MenuItem::sizeHint() const {
  // Measured in the chosen font and with the note even when unchecked, which leaves room for both
  // once the row is chosen.
  const QFontMetrics label(fontFor(kChosenLabelText));
  const QFontMetrics note(fontFor(kNoteText));
  const int width = kLabelX + label.horizontalAdvance(text()) + kNoteGap +
                    note.horizontalAdvance(m_chosenNote) + kInset + 2;
  // A label 50 wide and a note 40 wide need 34 + 50 + 24 + 40 + 8 + 2 = 158, so the minimum of 168
  // applies; a label of 80 needs 188 and gets it.
  return {std::max(kMinimumWidth, width), kHeight};
}

void MenuItem::addAccessibleStates(QAccessible::State& state) const {
  state.checkable = true;
  state.checked = isChecked();
}

void MenuItem::describeChoice() {
  // The note is read after the item's name, as it is seen beside it.
  setAccessibleDescription(isChecked() ? m_chosenNote : QString());
}

// Qt calls this from setChecked() after storing the new state, so isChecked() is already up to
// date.
void MenuItem::checkStateSet() {
  describeChoice();
  QAccessible::State changed;
  // Marks which state changed, not its new value, so it is true on unchecking as well.
  changed.checked = true;
  notifyStateChange(this, changed);
}

void MenuItem::keyPressEvent(QKeyEvent* event) {
  if (clickOnEnter(*this, *event)) return;
  // The menu moves between its items; a plain button would move the focus out of it.
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down || event->key() == Qt::Key_Left ||
      event->key() == Qt::Key_Right) {
    // An ignored key event goes on to the parent widget, which is how Up and Down reach the menu.
    event->ignore();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

void MenuItem::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Focus and pointer are tested separately, so two rows can be filled at once.
  if (hasFocus() || isPointerOver(*this)) {
    QPainterPath fill;
    fill.addRoundedRect(QRectF(rect()), kRadiusSmall, kRadiusSmall);
    painter.fillPath(fill, m_palette.color(ColourRole::Accent));
  }
  const TextStyle& label = isChecked() ? kChosenLabelText : kLabelText;
  const QColor text = colourFor(m_palette, label);
  if (!m_icon.isEmpty()) {
    // The icon is requested in the label's colour and at the screen's pixel ratio, and centred
    // vertically.
    painter.drawPixmap(kInset, (height() - kIconPx) / 2,
                       m_iconCache.get(m_icon, text, kIconPx, devicePixelRatioF()));
  }
  painter.setFont(fontFor(label));
  painter.setPen(text);
  // The label starts at the same x with or without an icon, so labels line up down the menu.
  painter.drawText(rect().adjusted(kLabelX, 0, -kInset, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   this->text());
  if (isChecked() && !m_chosenNote.isEmpty()) {
    painter.setFont(fontFor(kNoteText));
    painter.setPen(colourFor(m_palette, kNoteText));
    // The right inset of 8 + 2 matches what sizeHint reserves after the note.
    painter.drawText(rect().adjusted(0, 0, -kInset - 2, 0), Qt::AlignVCenter | Qt::AlignRight,
                     m_chosenNote);
  }
}

}  // namespace keystrel::shell::ui
