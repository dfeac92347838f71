#include "host/host_operations.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "host/app_identity.h"
#include "host/site_address.h"
#include "platform/browser.h"
#include "platform/data_area.h"

namespace keystrel::host {
namespace {

// Never erase a folder that is not the program's own, whatever the system reports.
bool isOwnFolder(const QString& path) {
  return !path.isEmpty() && QFileInfo(path).fileName() == kIdentifier;
}

}  // namespace

bool DesktopHostOperations::openWebPage(const QString& address) {
  if (!isProductSiteAddress(address)) return false;
  return platform::openInBrowser(QUrl(address, QUrl::StrictMode));
}

bool DesktopHostOperations::clearBrowsingData() {
  const QStringList folders{platform::dataAreaPath(), platform::cacheAreaPath()};
  for (const QString& folder : folders) {
    if (!isOwnFolder(folder)) return false;
  }
  return platform::eraseFolders(folders);
}

}  // namespace keystrel::host
