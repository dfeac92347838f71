#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "records/json.h"
#include "records/section_repair.h"

namespace keystrel::records {

class RecordStore;
struct BackupSection;
struct BackupSections;

// One section as a restore would write it, or as this computer holds it now.
struct PlanSection {
  QString name;
  QString title;
  QString storageKey;
  // The repaired record as compact JSON; none when the section is null.
  std::optional<QString> text;
  bool hasContent = false;

  bool operator==(const PlanSection&) const = default;
};

// An accepted backup file: what restoring it writes, and what its repair did.
struct RestorePlan {
  QDateTime exportedAt;
  QString appVersion;
  // In the order of the file.
  QList<PlanSection> sections;
  RepairCounts counts;

  // The new texts of the restored keys, in their order; none deletes a record.
  QList<std::optional<QString>> values() const;
  bool hasContent() const;
};

// The section holding a repaired value (null for none).
PlanSection planSection(const BackupSection& section, const Json& repaired);

// This computer's records made into sections the way an export makes them.
QList<PlanSection> currentSections(const BackupSections& sections, const RecordStore& store);
// Whether any of the records a restore replaces is stored here.
bool hasProgress(const RecordStore& store);
// The titles of the sections with content here that the file does not hold at all, and so a
// restore removes.
QStringList removedByRestore(const RestorePlan& plan, const QList<PlanSection>& current);

}  // namespace keystrel::records
