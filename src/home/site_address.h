#pragma once

#include <optional>

#include <QString>

namespace keystrel::home {

// The product's web site: only https addresses on exactly this host are ever opened.
inline const QString kSiteAddress = QStringLiteral("https://keystrel.app");

// The address as it goes to the browser, when it is an absolute https address on the site's
// host with no port and no user name or password; none for anything else.
std::optional<QString> checkedSiteAddress(const QString& address);

// A page of the site by its path ("/privacy").
QString sitePageAddress(const QString& path);

// The address as a learner would type it: without its scheme and the "://" after it.
QString addressWithoutScheme(const QString& address);

}  // namespace keystrel::home
