#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>

namespace keystrel::core {
class RandomSource;
}

namespace keystrel::records {

inline const QString kRestorePointKind = QStringLiteral("keystrel-desktop-import-restore-point");

// The note written before a restore replaces the records: what the five restored keys held,
// so an interrupted restore can be undone at the next start.
struct RestorePoint {
  QString operationId;
  QString createdAt;
  // In the order of the restored keys; none where the key had no record.
  QList<std::optional<QString>> earlierTexts;
};

// 16 random bytes as 32 lower-case hexadecimal digits.
QString newOperationId(core::RandomSource& random);

QString restorePointText(const QString& operationId, const QDateTime& createdAt,
                         const QList<std::optional<QString>>& earlierTexts);

// None for a damaged journal: anything but exactly the five fields with their exact values.
std::optional<RestorePoint> readRestorePoint(const QString& text);

}  // namespace keystrel::records
