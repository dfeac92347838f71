#pragma once

#include <QObject>

namespace keystrel::shell::ui {

class Motion;

// Something Motion steps on its frames while it runs: a tween, a blink.
class Animation : public QObject {
 public:
  explicit Animation(Motion& motion, QObject* parent = nullptr);
  ~Animation() override;

 protected:
  Motion& motion() const { return m_motion; }
  // Asks for frames until halt().
  void run();
  void halt();

 private:
  friend class Motion;
  // Takes the state it has at `nowMs`.
  virtual void advance(qint64 nowMs) = 0;
  // How long until the next frame that can change anything.
  virtual qint64 nextFrameInMs(qint64 nowMs) const = 0;
  // Reduced motion: goes at once to where it would come to rest.
  virtual void settle() = 0;

  Motion& m_motion;
};

}  // namespace keystrel::shell::ui
