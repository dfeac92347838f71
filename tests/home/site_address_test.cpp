/*
 * Checks which addresses may be opened as pages of the site and that the others stop before the
 * host is asked. checkedSiteAddress returns the address to use, or nothing. openSitePage returns
 * true only if the address passes and the host then manages to open it.
 */
#include "home/site_address.h"

#include <gtest/gtest.h>

#include "home/open_site_page.h"
#include "support/fake_host_operations.h"

namespace keystrel::home {
namespace {

TEST(SiteAddress, OnlyHttpsOnTheSitesHostWithNoPortOrUser) {
  // Each pair holds an address and the form it should come back in, with null for a refusal. An
  // upper-case host comes back in lower case, while path, query and fragment are kept. A written
  // port is refused even when it is 443, the default for https.
  const std::pair<const char*, const char*> cases[] = {
      {"https://keystrel.app", "https://keystrel.app"},
      {"https://keystrel.app/privacy", "https://keystrel.app/privacy"},
      {"https://keystrel.app/help/layouts?from=app#top",
       "https://keystrel.app/help/layouts?from=app#top"},
      {"https://KEYSTREL.app/terms-services", "https://keystrel.app/terms-services"},
      {"https://keystrel.app:443/help", nullptr},
      {"https://keystrel.app:8443/", nullptr},
      {"http://keystrel.app/help", nullptr},
      {"https://keystrel.app.example.com/", nullptr},
      {"https://example.com/keystrel.app", nullptr},
      {"https://learner@keystrel.app/", nullptr},
      {"https://:secret@keystrel.app/", nullptr},
      {"https://keystrel.app@evil.example/", nullptr},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"//keystrel.app/help", nullptr},
      {"keystrel.app/help", nullptr},
      {"https:///privacy", nullptr},
      {"", nullptr},
  };
  for (const auto& [address, passed] : cases) {
    const std::optional<QString> checked = checkedSiteAddress(QString::fromUtf8(address));
    if (passed) {
      EXPECT_EQ(checked, QString::fromUtf8(passed)) << address;
    } else {
      EXPECT_EQ(checked, std::nullopt) << address;
    }
  }
}

TEST(SiteAddress, ARefusedAddressNeverReachesTheHost) {
  testing::FakeHostOperations host;
  EXPECT_FALSE(openSitePage(host, QStringLiteral("https://keystrel.app:8443/privacy")));
  EXPECT_FALSE(openSitePage(host, QStringLiteral("http://keystrel.app/privacy")));
  EXPECT_TRUE(host.openedPages.isEmpty());

  EXPECT_TRUE(openSitePage(host, sitePageAddress(QStringLiteral("/privacy"))));
  // This address is valid, so it does reach the host and is recorded there. The false result comes
  // from the host, which is why the list below holds two pages.
  host.succeeds = false;
  EXPECT_FALSE(openSitePage(host, sitePageAddress(QStringLiteral("/terms-services"))));
  EXPECT_EQ(host.openedPages,
            QStringList({"https://keystrel.app/privacy", "https://keystrel.app/terms-services"}));
  EXPECT_EQ(addressWithoutScheme(QStringLiteral("https://keystrel.app/privacy")),
            "keystrel.app/privacy");
}

}  // namespace
}  // namespace keystrel::home
