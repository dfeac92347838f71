#pragma once

#include <QWidget>

namespace keystrel::shell::ui {
class Motion;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::keyboard::ui {

class OnScreenKeyboard;

// A card's keyboard with a hint under it, beside the card's text in a wide window only.
class KeyboardColumn : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWindowWidth = 1024;
  static constexpr int kWidth = 432;

  KeyboardColumn(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                 const QString& accessibleName, const QString& hint, QWidget* parent = nullptr);

  OnScreenKeyboard* keyboard() const { return m_keyboard; }

  // Shows the column when it is wanted, the window is wide enough and the text beside it in
  // the card's row keeps at least `leastTextWidth`; call on every resize of the card.
  void placeIn(const QWidget& card, bool wanted, int leastTextWidth);

 private:
  OnScreenKeyboard* m_keyboard;
};

}  // namespace keystrel::keyboard::ui
