/*
 * Picks the wording for whose progress is kept, by a flag in one overload and by the build's
 * target system in the other.
 */
#include "home/user_account_words.h"

#include <QtGlobal>

namespace keystrel::home {

UserAccountWords userAccountWords(bool windows) {
  if (windows) {
    return {QStringLiteral("for this Windows user"), QStringLiteral("for that Windows user"),
            QStringLiteral("Each Windows user"), QStringLiteral("one Windows user")};
  }
  return {QStringLiteral("for this user account"), QStringLiteral("for that user account"),
          QStringLiteral("Each user account"), QStringLiteral("one user account")};
}

// The set is built on the first call and shared by later ones, so the reference stays good until
// static objects go at exit.
const UserAccountWords& userAccountWords() {
#ifdef Q_OS_WIN
  static const UserAccountWords words = userAccountWords(true);
#else
  static const UserAccountWords words = userAccountWords(false);
#endif
  return words;
}

}  // namespace keystrel::home
