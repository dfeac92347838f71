#pragma once

#include <array>

#include <QFont>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "keyboard/key_state.h"
#include "keyboard/keyboard_geometry.h"
#include "keyboard/keyboard_layout.h"
#include "keyboard/ui/key_colours.h"
#include "shell/ui/controls/accessible_control.h"

namespace keystrel::shell::ui {
class Motion;
class Palette;
class Tween;
}  // namespace keystrel::shell::ui

namespace keystrel::keyboard::ui {

class KeyButton;

// A layout drawn key by key at the keyboard's fixed proportions: it lights the next key,
// the Shift or AltGr key that goes with it, its finger's keys and the key just pressed.
// Decorative unless made clickable, when each character key is a button.
class OnScreenKeyboard : public QWidget, public shell::ui::AccessibleControl {
  Q_OBJECT
 public:
  // Room around the keys for a target's ring and lift.
  static constexpr double kMargin = 7;

  OnScreenKeyboard(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                   const KeyboardLayout& layout, QWidget* parent = nullptr);

  void setKeyboardLayout(const KeyboardLayout& layout);
  const KeyboardLayout& keyboardLayout() const { return *m_layout; }
  // Redraws only when something changed.
  void setHighlight(const KeyHighlight& highlight);
  const KeyHighlight& highlight() const { return m_highlight; }
  // Makes the character keys buttons; `label` names the keyboard for screen readers.
  void makeClickable(const QString& label = QStringLiteral("Keyboard"));
  bool isClickable() const { return m_clickable; }
  KeyLook lookOf(const QString& code) const;
  QList<KeyButton*> keyButtons() const { return m_buttons; }
  // Where the keys are drawn, in this widget's coordinates.
  QRectF keyboardRect() const;
  const KeyboardGeometry& geometry() const { return m_geometry; }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  QAccessible::Role accessibleRole() const override;
  void addAccessibleStates(QAccessible::State& state) const override;

 Q_SIGNALS:
  // A character key was clicked: its code and its unshifted character.
  void keySelected(const QString& code, const QString& character);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void rebuildGeometry();
  void rebuildButtons();
  void placeButtons();
  void refreshLooks(bool animate);
  KeyColours coloursOf(const KeyLook& look, bool modifier);
  void updateButtonNames();
  void paintKey(QPainter& painter, qsizetype index, double colourProgress, double offsetProgress);
  // A key's picture in one look, drawn in place: shared, so a look is drawn once. `origin`
  // is its top-left corner in the keyboard's coordinates.
  struct KeyPicture {
    QPixmap pixmap;
    QPointF origin;
  };
  KeyPicture renderedKey(qsizetype index, const KeyColours& colours);
  void forgetKeptPictures();
  // `offset` takes the geometry's keyboard coordinates to the painter's.
  void paintLegends(QPainter& painter, const KeyPlacement& placement, const QPointF& offset,
                    const QColor& text);
  QFont legendFont(LegendFace face, double px);

  const shell::ui::Palette& m_palette;
  shell::ui::Motion& m_motion;
  const KeyboardLayout* m_layout;
  KeyHighlight m_highlight;
  KeyboardGeometry m_geometry;
  const KeyboardLayout* m_geometryLayout = nullptr;  // what m_geometry was built for
  QList<KeyLook> m_looks;
  QList<KeyColours> m_from;
  QList<KeyColours> m_to;
  QHash<int, KeyColours> m_coloursOfLook;  // by look, for the current theme
  // Each key's pictures of its last two looks (the old and the new while it changes), so a
  // repaint asks the shared cache only when a key takes a new look.
  struct KeptPicture {
    KeyColours colours;
    KeyPicture picture;
  };
  QList<std::array<KeptPicture, 2>> m_kept;
  qreal m_keptRatio = 0;  // the pixel ratio they were drawn for
  // Around the keys that change colour or move: a keystroke repaints only this, not the
  // keyboard. One rectangle rather than the keys' own outline: Qt draws pictures into a
  // rectangle on its fast path, and clips to any other shape line by line, which costs more
  // than the few extra keys the rectangle takes in.
  QRect m_changing;
  shell::ui::Tween* m_colourChange;
  shell::ui::Tween* m_lift;
  QList<KeyButton*> m_buttons;
  QList<std::pair<std::pair<LegendFace, double>, QFont>> m_fonts;  // by face and size
  bool m_clickable = false;
};

}  // namespace keystrel::keyboard::ui
