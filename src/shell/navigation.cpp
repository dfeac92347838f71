/*
 * Stores each new place and signals it even when unchanged; the keys must be compared before the
 * assignment.
 */
#include "shell/navigation.h"

namespace keystrel::shell {

void Navigation::navigate(const ScreenPlace& place) {
  const bool fresh = screenKey(place) != screenKey(m_place);
  m_place = place;
  Q_EMIT placeChanged(m_place, fresh);
}

}  // namespace keystrel::shell
