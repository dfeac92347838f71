#pragma once

#include <QList>
#include <QString>

#include "records/restore_plan.h"

namespace keystrel::records {

struct BackupSections;

// One row of a restore's preview table: what this computer holds now and what the file holds.
struct PreviewRow {
  QString label;
  QString now;
  QString file;

  bool operator==(const PreviewRow&) const = default;
};

// The rows every section adds, in the order of the file.
QList<PreviewRow> previewTable(const BackupSections& sections, const RestorePlan& plan,
                               const QList<PlanSection>& current);

}  // namespace keystrel::records
