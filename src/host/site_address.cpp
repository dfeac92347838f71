/*
 * Compares the parsed parts of an address, not its text, with those of the product site.
 */
#include "host/site_address.h"

#include <QUrl>

#include "host/app_identity.h"

namespace keystrel::host {

bool isProductSiteAddress(const QString& address) {
  const QUrl site(kSiteAddress);
  const QUrl url(address, QUrl::StrictMode);
  if (!url.isValid() || url.isRelative()) return false;
  // port() is -1 when none is written, so no port and :443 both pass while :8443 is refused.
  return url.scheme() == site.scheme() && url.host() == site.host() && url.userInfo().isEmpty() &&
         (url.port() == -1 || url.port() == 443) &&
         (url.path().isEmpty() || url.path().startsWith(QLatin1Char('/')));
}

}  // namespace keystrel::host
