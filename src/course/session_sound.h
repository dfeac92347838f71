#pragma once

#include <QString>

namespace keystrel::course {

// The sounds an exercise session asks for; the screen plays them through its sound player.
enum class SessionSound { KeyPress, Wrong, Achievement, Complete };

// The interface sound's name: "keyPress", "wrong", "achievement" or "complete".
QString soundName(SessionSound sound);

}  // namespace keystrel::course
