#pragma once

#include <QString>

namespace keystrel::shell {
class HostOperations;
}

namespace keystrel::home {

// Asks the host to open a page of the product's site; true when it did. An address the site
// check refuses never reaches the host.
bool openSitePage(shell::HostOperations& host, const QString& address);

}  // namespace keystrel::home
