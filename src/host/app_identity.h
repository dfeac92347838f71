#pragma once

#include <QString>

namespace keystrel::host {

inline const QString kProductName = QStringLiteral("Keystrel");
// Keys the single-instance marker and the per-user data area.
inline const QString kIdentifier = QStringLiteral("keystrel.desktop");
inline const QString kVersion = QStringLiteral("0.1.0");
inline const QString kMainWindowLabel = QStringLiteral("main");
// The product's web site: only https addresses on this host are ever opened.
inline const QString kSiteAddress = QStringLiteral("https://keystrel.app");

}  // namespace keystrel::host
