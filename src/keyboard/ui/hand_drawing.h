#pragma once

#include <array>
#include <optional>

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QTransform>
#include <QWidget>

#include "keyboard/finger.h"
#include "keyboard/hand_shape.h"
#include "keyboard/ui/hand_style.h"
#include "shell/ui/backdrop.h"
#include "shell/ui/cross_fade.h"

namespace keystrel::shell::ui {
class Motion;
class Palette;
class ItemFades;
class Tween;
}  // namespace keystrel::shell::ui

namespace keystrel::keyboard::ui {

// One hand seen from above; the finger to use rises in its colour, a finger that holds a
// modifier for it is tinted. Decorative: the caption says the same in words.
// Drawn as layers (four fingers, the palm, the thumb), each finger kept as a picture per look:
// a change of target only moves and fades pictures instead of drawing the hand again.
class HandDrawing : public QWidget {
  Q_OBJECT
 public:
  HandDrawing(const shell::ui::Palette& palette, shell::ui::Motion& motion, HandSide side,
              QWidget* parent = nullptr, const HandStyle& style = kHandStyle);
  // Fills the room around the hand with `role`, for a hand on a surface of that colour: a
  // change of finger then repaints only the fingers, not what lies behind them.
  void setBackdrop(shell::ColourRole role);
  void setFingers(std::optional<Finger> active, std::optional<Finger> secondary);
  std::optional<Finger> activeFinger() const { return m_active; }
  std::optional<Finger> secondaryFinger() const { return m_secondary; }
  HandSide side() const { return m_side; }
  // How far each drawn finger is raised now, 0 to 1: pinky to index, then the thumb.
  double raiseOf(int drawnFinger) const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct FingerPaint {
    QColor fill;
    QColor outline;
    QColor nail;
    bool shadow = false;
    bool operator==(const FingerPaint&) const = default;
  };
  // A drawn finger at rest: its bar and nail in drawing units, and where those land.
  struct FingerPlace {
    QTransform transform;
    QRectF bar;
    QRectF nail;
  };
  static constexpr int kDrawnFingers = 5;
  Finger drawnFinger(int index) const;
  FingerPaint paintFor(Finger finger) const;
  void applyFingers(bool animate);
  // Repaints the fingers still changing colour, on each frame of their changes.
  void repaintChanging();
  double colourProgress(int index) const;
  QTransform handTransform() const;
  FingerPlace fingerPlace(int index) const;
  // Where a finger may be drawn, lowered or raised, in this widget's coordinates.
  QRect fingerArea(int index) const;
  shell::ui::PlacedPicture fingerLayer(int index, const FingerPaint& look) const;
  shell::ui::PlacedPicture palmLayer() const;
  // The picture of the look a finger goes to, kept until its look changes.
  const shell::ui::PlacedPicture& pictureOf(int index);
  void forgetPictures();
  void paintFinger(QPainter& painter, int index);

  const shell::ui::Palette& m_palette;
  HandStyle m_style;
  HandSide m_side;
  std::optional<Finger> m_active;
  std::optional<Finger> m_secondary;
  std::array<shell::ui::Tween*, kDrawnFingers> m_raise{};
  shell::ui::ItemFades* m_fades;  // each finger's change of colour, on its own time
  QList<int> m_changingFingers;
  // A finger on its way to a look: from a picture (its last look, or what a change cut short
  // was showing) to the look's own picture.
  struct FingerFade {
    FingerPaint to;
    shell::ui::PlacedPicture from;  // none at rest
    bool fromHalo = false;
    shell::ui::PlacedPicture toPicture;  // drawn when first painted
  };
  std::array<FingerFade, kDrawnFingers> m_fingers{};
  shell::ui::PlacedPicture m_palm;
  qreal m_picturesRatio = 0;  // the pixel ratio they were drawn for
  shell::ui::Backdrop m_backdrop;
};

}  // namespace keystrel::keyboard::ui
