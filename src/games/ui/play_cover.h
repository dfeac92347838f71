#pragma once

#include <QWidget>

#include "games/ui/play_cover_art.h"

namespace keystrel::shell::ui {
class Motion;
class Palette;
class Tween;
}  // namespace keystrel::shell::ui

namespace keystrel::games::ui {

// A game card's cover drawing, kept as shared pictures per size and theme. Hovering the card
// moves the falling key down or the rocket up (not under reduced motion). Screen readers pass
// it by.
class PlayCover : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 224;  // 14 rem
  static constexpr double kHoverShiftPx = 8;

  PlayCover(const shell::ui::Palette& palette, shell::ui::Motion& motion, PlayCoverKind kind,
            QWidget* parent = nullptr);

  void setHovered(bool hovered);
  double shift() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  shell::ui::Motion& m_motion;
  PlayCoverKind m_kind;
  shell::ui::Tween* m_shift;
};

}  // namespace keystrel::games::ui
