#pragma once

#include <functional>

#include "shell/ui/animation.h"

namespace keystrel::shell::ui {

// A handler run on every display frame while wanted, for pictures that move on their own
// (a star field, a flame). Under reduced motion it asks for no frames at all, and starts again
// by itself when motion is allowed once more.
class FrameLoop : public Animation {
  Q_OBJECT

 public:
  FrameLoop(Motion& motion, std::function<void(qint64 nowMs)> onFrame, QObject* parent = nullptr);

  void setWanted(bool wanted);
  bool isWanted() const { return m_wanted; }
  bool isRunning() const { return m_running; }

 private:
  void advance(qint64 nowMs) override;
  qint64 nextFrameInMs(qint64 nowMs) const override;
  void settle() override;
  void update();

  std::function<void(qint64)> m_onFrame;
  bool m_wanted = false;
  bool m_running = false;
};

}  // namespace keystrel::shell::ui
