#include "host/site_address.h"

#include <gtest/gtest.h>

#include "host/host_operations.h"

namespace keystrel::host {
namespace {

TEST(SiteAddress, OnlyHttpsOnTheProductSite) {
  const std::pair<const char*, bool> cases[] = {
      {"https://keystrel.app", true},
      {"https://keystrel.app/", true},
      {"https://keystrel.app/help/layouts?from=app#top", true},
      {"https://KEYSTREL.app/help", true},
      {"https://keystrel.app:443/help", true},
      {"http://keystrel.app/help", false},
      {"https://keystrel.app.example.com/", false},
      {"https://example.com/keystrel.app", false},
      {"https://evil.example@keystrel.app/", false},
      {"https://keystrel.app@evil.example/", false},
      {"https://keystrel.app:8443/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"//keystrel.app/help", false},
      {"keystrel.app/help", false},
      {"", false},
  };
  for (const auto& [address, allowed] : cases) {
    EXPECT_EQ(isProductSiteAddress(QString::fromUtf8(address)), allowed) << address;
  }
}

TEST(HostOperations, RefusedAddressesNeverReachTheBrowser) {
  DesktopHostOperations host;
  EXPECT_FALSE(host.openWebPage(QStringLiteral("http://keystrel.app/")));
  EXPECT_FALSE(host.openWebPage(QStringLiteral("https://example.com/")));
}

}  // namespace
}  // namespace keystrel::host
