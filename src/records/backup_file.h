#pragma once

#include <optional>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace keystrel::records {

class RecordStore;
struct BackupSections;

inline const QString kBackupFormat = QStringLiteral("keystrel-desktop-progress");
// What the product's web site exports: told apart so the learner hears why it is refused.
inline const QString kWebsiteExportFormat = QStringLiteral("keystrel-data-export");
constexpr int kBackupFormatVersion = 1;
// The most an import reads; no backup is ever written larger.
constexpr qint64 kBackupSizeLimit = 5 * 1024 * 1024;

// "keystrel-desktop-progress-2026-03-07.json".
QString backupFileName(const QDate& localDate);
// The name with " (n)" before its ".json", for when the name is taken.
QString numberedBackupName(const QString& name, int number);

// The backup of the records as they are now: indented by two spaces with a final line
// break, or compact when indented it would pass the size limit, so an import always reads
// it; none when even compact it would.
std::optional<QByteArray> backupFileBytes(const BackupSections& sections, const RecordStore& store,
                                          const QDateTime& exportedAt, const QString& appVersion);

}  // namespace keystrel::records
