#pragma once

#include "shell/ui/animation.h"

namespace keystrel::shell::ui {

// Shown for a part of each cycle and hidden for the rest, starting shown, as a caret blinks.
// Under reduced motion it stays shown.
class Blink : public Animation {
  Q_OBJECT

 public:
  Blink(Motion& motion, qint64 shownMs, qint64 cycleMs, QObject* parent = nullptr);

  bool isShown() const { return m_shown; }
  // Begins a new cycle, shown.
  void start();
  // Stays shown until started again.
  void stop();

 Q_SIGNALS:
  void shownChanged(bool shown);

 private:
  void advance(qint64 nowMs) override;
  qint64 nextFrameInMs(qint64 nowMs) const override;
  void settle() override;
  void setShown(bool shown);
  qint64 phase(qint64 nowMs) const;

  qint64 m_shownMs;
  qint64 m_cycleMs;
  qint64 m_startMs = 0;
  bool m_wanted = false;  // started, and not stopped: blinks whenever motion is allowed
  bool m_shown = true;
};

}  // namespace keystrel::shell::ui
