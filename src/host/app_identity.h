#pragma once

#include <QString>

namespace keystrel::host {

inline const QString kProductName = QStringLiteral("Keystrel");
// Keys the single-instance marker and the per-user data area.
inline const QString kIdentifier = QStringLiteral("keystrel.desktop");
inline const QString kVersion = QStringLiteral("0.1.0");
inline const QString kMainWindowLabel = QStringLiteral("main");

}  // namespace keystrel::host
