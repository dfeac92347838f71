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
#include "shell/ui/backdrop.h"
#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/cross_fade.h"

namespace keystrel::shell::ui {
class Motion;
class Palette;
class ItemFades;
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
  // Fills the room around the keys with `role`, for a keyboard on a surface of that colour:
  // a keystroke then repaints only the keys, not what lies behind them.
  void setBackdrop(shell::ColourRole role);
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
  // Repaints the keys still changing, on each frame of their changes.
  void repaintChanging();
  double colourProgress(qsizetype index) const;
  // How far a key is lifted or pushed now.
  double offsetOf(qsizetype index) const;
  void paintKey(QPainter& painter, qsizetype index);
  // The picture of the look a key goes to, kept until its look changes.
  const shell::ui::PlacedPicture& pictureOf(qsizetype index);
  // A key's picture in one look, drawn in place: shared, so a look is drawn once.
  shell::ui::PlacedPicture renderedKey(qsizetype index, const KeyColours& colours);
  // All a key covers while it changes, in the keyboard's coordinates.
  QRectF areaOf(qsizetype index) const;
  // Where a key's picture in one look lies, in the keyboard's coordinates.
  QRect pictureRect(qsizetype index, const KeyColours& colours) const;
  void forgetPictures();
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
  // A key on its way to a look: from a picture (its last look, or what a change cut short was
  // showing) to the look's own picture, moving from one offset to the other. Pictures and
  // offsets are in the keyboard's coordinates, pictures drawn at no offset.
  struct KeyFade {
    KeyColours to;
    shell::ui::PlacedPicture from;  // none at rest
    bool fromHalo = false;
    double fromOffset = 0;
    shell::ui::PlacedPicture toPicture;  // drawn when first painted
    QRectF area;                         // all it covers while it moves
  };
  QList<KeyFade> m_keys;
  qreal m_picturesRatio = 0;               // the pixel ratio they were drawn for
  QHash<int, KeyColours> m_coloursOfLook;  // by look, for the current theme
  // Each key changes on its own time; a keystroke and each frame repaint only the keys that
  // change.
  shell::ui::ItemFades* m_fades;
  QList<qsizetype> m_changingKeys;
  QList<KeyButton*> m_buttons;
  shell::ui::Backdrop m_backdrop;
  QList<std::pair<std::pair<LegendFace, double>, QFont>> m_fonts;  // by face and size
  bool m_clickable = false;
};

}  // namespace keystrel::keyboard::ui
