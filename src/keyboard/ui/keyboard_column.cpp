/*
 * Stacks an on-screen keyboard and a hint in a column of fixed width, which starts hidden and
 * appears only once placeIn finds room for it.
 */
#include "keyboard/ui/keyboard_column.h"

#include <QLayout>
#include <QVBoxLayout>

#include "keyboard/keyboard_layouts.h"
#include "keyboard/ui/on_screen_keyboard.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"

namespace keystrel::keyboard::ui {

KeyboardColumn::KeyboardColumn(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                               const QString& accessibleName, const QString& hint, QWidget* parent)
    : QWidget(parent), m_keyboard(new OnScreenKeyboard(palette, motion, defaultLayout(), this)) {
  setFixedWidth(kWidth);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace2);
  m_keyboard->setAccessibleName(accessibleName);
  column->addWidget(m_keyboard);
  column->addWidget(shell::ui::wrappedLabel(hint, palette, shell::ui::kHintText, this));
  hide();
}

void KeyboardColumn::placeIn(const QWidget& card, bool wanted, int leastTextWidth) {
  const QLayout* row = card.layout();
  const QMargins margins = row->contentsMargins();
  // What would remain for the text with the column shown: a card 1000 wide with side margins of 24
  // and spacing of 24 leaves 1000 - 48 - 24 - 432 = 496.
  const int text = card.width() - margins.left() - margins.right() - row->spacing() - kWidth;
  const bool shown = wanted && card.window()->width() >= kWindowWidth && text >= leastTextWidth;
  // isVisibleTo gives the column's own state even while the card is not on screen, so setVisible
  // runs only on a real change.
  if (shown != isVisibleTo(&card)) setVisible(shown);
}

}  // namespace keystrel::keyboard::ui
