/*
 * Compares an address with the site's own piece by piece, as QUrl parses it, and builds and
 * shortens such addresses.
 */
#include "home/site_address.h"

#include <QUrl>

namespace keystrel::home {

std::optional<QString> checkedSiteAddress(const QString& address) {
  const QUrl site(kSiteAddress);
  const QUrl url(address, QUrl::StrictMode);
  if (!url.isValid() || url.isRelative() || url.host().isEmpty()) return std::nullopt;
  // An explicit port, even the usual one, is refused: it is never part of the site's links.
  const bool portGiven = url.port() != -1 || url.authority().endsWith(QLatin1Char(':'));
  // Whole hosts are compared, so a longer host that merely begins with the site's is refused.
  if (url.scheme() != site.scheme() || url.host() != site.host() || portGiven ||
      !url.userName().isEmpty() || !url.password().isEmpty() ||
      url.authority().contains(QLatin1Char('@')))
    return std::nullopt;
  if (!url.path().isEmpty() && !url.path().startsWith(QLatin1Char('/'))) return std::nullopt;
  return url.toString(QUrl::FullyEncoded);
}

QString sitePageAddress(const QString& path) {
  return kSiteAddress + path;
}

QString addressWithoutScheme(const QString& address) {
  const qsizetype separator = address.indexOf(QStringLiteral("://"));
  // For an https address the separator is at 5, so the text from index 8 is kept.
  return separator < 0 ? address : address.mid(separator + 3);
}

}  // namespace keystrel::home
