/*
 * Puts together the games' key lists by keyboard row from the course's key groups. Each list is
 * built on its first call and shared by reference afterwards; the letters reuse the top row, so
 * asking for them can build that list too.
 */
#include "games/row_key_sets.h"

#include "course/key_groups.h"

namespace keystrel::games::RowKeySets {

using course::KeyGroups::bottomRow;

const QStringList& home() {
  static const QStringList keys = course::KeyGroups::home;
  return keys;
}

const QStringList& top() {
  static const QStringList keys = course::KeyGroups::topRow;
  return keys;
}

const QStringList& bottom() {
  static const QStringList keys = bottomRow + QStringList{",", ".", "/"};
  return keys;
}

const QStringList& letters() {
  static const QStringList keys =
      course::KeyGroups::leftHome + QStringList{"j", "k", "l"} + top() + bottomRow;
  return keys;
}

const QStringList& numbers() {
  static const QStringList keys = course::KeyGroups::digits;
  return keys;
}

}  // namespace keystrel::games::RowKeySets
