#pragma once

#include <QStringList>

namespace keystrel::course {

// The key codes the lessons are built around. A lesson types the characters these keys type
// on the learner's layout, except the digits, which are typed as they are everywhere.
namespace KeyGroups {
inline const QStringList leftHome{"a", "s", "d", "f"};
inline const QStringList rightHome{"j", "k", "l", ";"};
inline const QStringList home = leftHome + rightHome;
inline const QStringList topRow{"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"};
inline const QStringList bottomRow{"z", "x", "c", "v", "b", "n", "m"};
inline const QStringList digits{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
// Without g and h, which the home-row lessons leave to the hand lessons.
inline const QStringList allLetters = home + topRow + bottomRow;
}  // namespace KeyGroups

}  // namespace keystrel::course
