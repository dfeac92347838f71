/*
 * Maps a session sound to its name; Complete is handled after the switch, so a string is returned
 * on every path.
 */
#include "course/session_sound.h"

namespace keystrel::course {

QString soundName(SessionSound sound) {
  switch (sound) {
    case SessionSound::KeyPress:
      return QStringLiteral("keyPress");
    case SessionSound::Wrong:
      return QStringLiteral("wrong");
    case SessionSound::Achievement:
      return QStringLiteral("achievement");
    case SessionSound::Complete:
      break;
  }
  return QStringLiteral("complete");
}

}  // namespace keystrel::course
