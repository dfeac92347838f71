#pragma once

#include <memory>

#include <QWidget>

#include "games/catch_round.h"
#include "games/rabbit_pose.h"

namespace keystrel::shell::ui {
class Motion;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::games::ui {

// The rabbit on its own, as the panels and the Play hub show it: a mood and a gaze. It plays
// the mood's movement when the mood changes and then stands still, so a panel costs nothing
// while it waits.
class RabbitFigure : public QWidget {
  Q_OBJECT

 public:
  RabbitFigure(const shell::ui::Palette& palette, shell::ui::Motion& motion, RabbitMood mood,
               QWidget* parent = nullptr);
  ~RabbitFigure() override;

  void setMood(RabbitMood mood);
  RabbitMood mood() const { return m_rabbit.mood(); }
  // −1 to 1.
  void setLookX(double lookX);
  bool isAnimating() const;

  QSize sizeHint() const override { return {120, 120}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return width; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  class Frames;

  const shell::ui::Palette& m_palette;
  shell::ui::Motion& m_motion;
  const bool m_reducedMotion;
  RabbitMotion m_rabbit;
  double m_lookX = 0;
  std::unique_ptr<Frames> m_frames;
};

}  // namespace keystrel::games::ui
