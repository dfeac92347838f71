#include <gtest/gtest.h>

#include "host/host_operations.h"

namespace keystrel::host {
namespace {

// The host checks again whatever it is asked, by the same rule as Help.
TEST(HostOperations, RefusedAddressesNeverReachTheBrowser) {
  DesktopHostOperations host;
  EXPECT_FALSE(host.openWebPage(QStringLiteral("http://keystrel.app/")));
  EXPECT_FALSE(host.openWebPage(QStringLiteral("https://example.com/")));
  EXPECT_FALSE(host.openWebPage(QStringLiteral("https://keystrel.app:443/privacy")));
  EXPECT_FALSE(host.openWebPage(QStringLiteral("https://learner@keystrel.app/")));
}

}  // namespace
}  // namespace keystrel::host
