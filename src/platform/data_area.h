#pragma once

#include <QString>
#include <QStringList>

namespace keystrel::platform {

// The per-user folder of everything the program stores, and its caches.
QString dataAreaPath();
QString cacheAreaPath();

// Removes the given folders and everything in them; true when none is left behind.
bool eraseFolders(const QStringList& folders);

}  // namespace keystrel::platform
