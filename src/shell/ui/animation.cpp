/*
 * Attaches an animation to Motion while it runs and detaches it on halt or destruction, so Motion
 * must outlive it.
 */
#include "shell/ui/animation.h"

#include "shell/ui/motion.h"

namespace keystrel::shell::ui {

Animation::Animation(Motion& motion, QObject* parent) : QObject(parent), m_motion(motion) {}

Animation::~Animation() {
  m_motion.detach(this);
}

void Animation::run() {
  m_motion.attach(this);
}

void Animation::halt() {
  m_motion.detach(this);
}

}  // namespace keystrel::shell::ui
