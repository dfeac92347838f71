/*
 * Passes a web address to the host only after the site check has accepted and re-encoded it.
 */
#include "home/open_site_page.h"

#include "home/site_address.h"
#include "shell/host_operations.h"

namespace keystrel::home {

bool openSitePage(shell::HostOperations& host, const QString& address) {
  const std::optional<QString> checked = checkedSiteAddress(address);
  return checked && host.openWebPage(*checked);
}

}  // namespace keystrel::home
