#pragma once

#include <QString>

namespace keystrel::shell {

// The only two things the interface may ask of the world outside the window.
class HostOperations {
 public:
  virtual ~HostOperations() = default;

  // Opens an address of the product's site in the default browser; anything else fails.
  virtual bool openWebPage(const QString& address) = 0;
  // Erases everything the program stored for this user: records, preferences, caches.
  virtual bool clearBrowsingData() = 0;
};

}  // namespace keystrel::shell
