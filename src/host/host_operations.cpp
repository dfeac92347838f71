/*
 * Opens web pages in the browser and erases the program's data and cache folders, checking the
 * address or the paths before acting.
 */
#include "host/host_operations.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "home/site_address.h"
#include "host/app_identity.h"
#include "platform/browser.h"
#include "platform/data_area.h"

namespace keystrel::host {
namespace {

// Never erase a folder that is not the program's own, whatever the system reports.
bool isOwnFolder(const QString& path) {
  // fileName() is the last path component: a path ending in keystrel.desktop passes, its parent
  // folder does not.
  return !path.isEmpty() && QFileInfo(path).fileName() == kIdentifier;
}

}  // namespace

bool DesktopHostOperations::openWebPage(const QString& address) {
  const std::optional<QString> checked = home::checkedSiteAddress(address);
  return checked && platform::openInBrowser(QUrl(*checked, QUrl::StrictMode));
}

bool DesktopHostOperations::clearBrowsingData() {
  const QStringList folders{platform::dataAreaPath(), platform::cacheAreaPath()};
  // Both paths are checked before either is erased, so one unexpected folder leaves everything in
  // place.
  for (const QString& folder : folders) {
    if (!isOwnFolder(folder)) return false;
  }
  return platform::eraseFolders(folders);
}

}  // namespace keystrel::host
