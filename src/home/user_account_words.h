#pragma once

#include <QString>

namespace keystrel::home {

// How the texts name the person whose progress is kept: Windows keeps it per Windows user,
// other systems per user account.
struct UserAccountWords {
  QString forThisUser;  // "for this Windows user"
  QString forThatUser;  // "for that Windows user"
  QString eachUser;     // "Each Windows user"
  QString oneUser;      // "one Windows user"
};

UserAccountWords userAccountWords(bool windows);
// The words for the system the program was built for.
const UserAccountWords& userAccountWords();

}  // namespace keystrel::home
