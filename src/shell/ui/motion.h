#pragma once

#include <memory>
#include <vector>

#include <QObject>

#include "shell/ui/frame_clock.h"

namespace keystrel::shell::ui {

class Animation;

// The one animation driver: asks its frame clock for frames only while an animation runs, and
// holds the reduced-motion switch that brings every animation to rest at once.
class Motion : public QObject {
  Q_OBJECT

 public:
  static constexpr qint64 kFrameMs = 16;

  // Driven by the display's frames.
  explicit Motion(QObject* parent = nullptr);
  // Driven by `clock`, which must outlive it.
  explicit Motion(FrameClock& clock, QObject* parent = nullptr);
  ~Motion() override;

  bool reducedMotion() const { return m_reducedMotion; }
  void setReducedMotion(bool reduced);
  qint64 nowMs() const { return m_clock.nowMs(); }

 Q_SIGNALS:
  void reducedMotionChanged(bool reduced);

 private:
  friend class Animation;
  void attach(Animation* animation);
  void detach(Animation* animation);
  void frame();
  void scheduleFrame();
  template <typename Step>
  void forEachRunning(Step step);

  std::unique_ptr<FrameClock> m_ownedClock;
  FrameClock& m_clock;
  bool m_reducedMotion = false;
  // While a frame runs, a stopped animation leaves a null hole here, so that a handler may stop
  // or delete any animation, and one started meanwhile waits for the next frame.
  std::vector<Animation*> m_running;
  bool m_stepping = false;
};

}  // namespace keystrel::shell::ui
