/*
 * Shows the rabbit as a widget that asks for frames only while it moves. setMood() hands the mood
 * to the motion model and starts the frame driver, which requests repaints until the model comes
 * to rest; paintEvent() works out the pose for the current time and draws it.
 */
#include "games/ui/rabbit_figure.h"

#include <algorithm>

#include <QPainter>

#include "games/ui/catch_colours.h"
#include "games/ui/rabbit_drawing.h"
#include "shell/ui/animation.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::games::ui {

class RabbitFigure::Frames : public shell::ui::Animation {
 public:
  Frames(shell::ui::Motion& motion, RabbitFigure& figure) : Animation(motion), m_figure(figure) {}
  void start() {
    m_running = true;
    run();
  }
  bool isRunning() const { return m_running; }

 private:
  void advance(qint64 nowMs) override {
    m_figure.update();
    // Checked after the repaint is requested, so the resting pose is painted too before the frames
    // stop.
    if (!m_figure.m_rabbit.isMovingAt(nowMs)) {
      m_running = false;
      halt();
    }
  }
  qint64 nextFrameInMs(qint64) const override { return shell::ui::Motion::kFrameMs; }
  void settle() override { m_figure.update(); }

  RabbitFigure& m_figure;
  bool m_running = false;
};

RabbitFigure::RabbitFigure(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                           RabbitMood mood, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_motion(motion)
    , m_reducedMotion(motion.reducedMotion())
    , m_frames(std::make_unique<Frames>(motion, *this)) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  // Passing true for reduced motion sets the first mood without movement; showEvent() plays it.
  m_rabbit.setMood(mood, motion.nowMs(), true);
  repaintOnThemeChange(this, palette);
}

RabbitFigure::~RabbitFigure() = default;

void RabbitFigure::setMood(RabbitMood mood) {
  m_rabbit.setMood(mood, m_motion.nowMs(), m_reducedMotion);
  // A hidden figure starts no frames; showEvent() calls setMood() again when it appears.
  if (m_rabbit.isMovingAt(m_motion.nowMs()) && isVisible()) m_frames->start();
  update();
}

void RabbitFigure::setLookX(double lookX) {
  m_lookX = std::clamp(lookX, -1.0, 1.0);
  update();
}

bool RabbitFigure::isAnimating() const {
  return m_frames->isRunning();
}

void RabbitFigure::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Each showing plays the mood's movement once, from its start.
  const RabbitMood mood = m_rabbit.mood();
  m_rabbit.setMood(RabbitMood::Idle, m_motion.nowMs(), true);
  setMood(mood);
}

void RabbitFigure::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const double side = std::min(width(), height());
  // Centred across and standing on the bottom edge: a widget of 120 × 160 gets a square of 120
  // starting at y 40.
  const QRectF box((width() - side) / 2, height() - side, side, side);
  RabbitFrame frame = m_rabbit.frameAt(m_motion.nowMs(), 0, true);
  frame.gaze = m_lookX;
  paintRabbit(painter, box, frame, CatchColours(m_palette));
}

}  // namespace keystrel::games::ui
