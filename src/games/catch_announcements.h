#pragma once

#include <QString>

namespace keystrel::keyboard {
struct KeyboardLayout;
}

namespace keystrel::games {

// What screen readers hear as a target comes into view: the letter or word and the finger
// that types its first key.
QString catchTargetAnnouncement(const QString& text, const keyboard::KeyboardLayout& layout);
QString catchCaughtAnnouncement();
QString catchMissedAnnouncement();

}  // namespace keystrel::games
