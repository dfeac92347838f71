#pragma once

#include <functional>
#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>

namespace keystrel::records {

class RecordStore;

// How a restore went: never begun, done, undone, or stuck with its journal for the next start.
enum class RestoreStatus { NotStarted, Applied, RolledBack, Interrupted };

// Replaces the five restored records all or nothing, with a journal written first so that a
// restore cut short is undone at the next start. `newTexts` follow the restored keys' order;
// none deletes a record.
void applyWithRestorePoint(RecordStore& store, QList<std::optional<QString>> newTexts,
                           const QString& operationId, const QDateTime& now,
                           std::function<void(RestoreStatus)> done);

}  // namespace keystrel::records
