#pragma once

#include <QString>
#include <QStringList>

namespace keystrel::records {

// Where every record is kept, by its storage key.
namespace StorageKeys {
inline const QString history = QStringLiteral("typing-test-history");
inline const QString settings = QStringLiteral("typing-test-settings");
inline const QString progress = QStringLiteral("keystrel-progress");
inline const QString catchLetter = QStringLiteral("keystrel-game-catch-letter");
inline const QString rocketTyping = QStringLiteral("keystrel-game-rocket-typing");
inline const QString importRestorePoint = QStringLiteral("keystrel-import-restore-point");
inline const QString theme = QStringLiteral("theme");
inline const QString interface = QStringLiteral("keystrel-interface");
}  // namespace StorageKeys

// Written once moving from the older storage succeeded; never read through the record store.
inline const QString kMoveMarkerKey = QStringLiteral("keystrel-moved-from-local-storage");

// The keys that live in the record database, in this order.
inline const QStringList databaseKeys{StorageKeys::history,     StorageKeys::progress,
                                      StorageKeys::catchLetter, StorageKeys::rocketTyping,
                                      StorageKeys::settings,    StorageKeys::importRestorePoint};

// The keys a restore replaces, in this order.
inline const QStringList restoredKeys{StorageKeys::history, StorageKeys::progress,
                                      StorageKeys::catchLetter, StorageKeys::rocketTyping,
                                      StorageKeys::settings};

inline bool isDatabaseKey(const QString& key) {
  return databaseKeys.contains(key);
}

}  // namespace keystrel::records
