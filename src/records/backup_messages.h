#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "records/backup_reading.h"
#include "records/restore_with_journal.h"

namespace keystrel::records {

struct PlanSection;
struct RestorePlan;
struct SavedBackup;

// What the learner is told about a file that was refused.
QString refusalMessage(BackupRefusal refusal);

// Under the Export row, after a backup was saved: its local time and the name written.
QString exportSavedMessage(const SavedBackup& saved);
inline const QString kExportFailedMessage =
    QStringLiteral("That did not work, and nothing was saved. Please try again.");

// The finished dialog's heading and text; `backupMessage` is the safety backup's export
// message, when one was saved first.
QString restoreHeading(RestoreStatus status);
QString restoreStatusText(RestoreStatus status, const std::optional<QString>& backupMessage);

// The preview's lead: when the file was made, in British English and local time.
QString previewIntro(const QDateTime& exportedAt);
// The notes under the preview's table, in their order.
QStringList previewNotes(const RestorePlan& plan, const QList<PlanSection>& current);

}  // namespace keystrel::records
