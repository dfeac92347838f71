/*
 * Passes the address to Qt's desktop services and returns their answer.
 */
#include "platform/browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace keystrel::platform {

bool openInBrowser(const QUrl& address) {
  return QDesktopServices::openUrl(address);
}

}  // namespace keystrel::platform
