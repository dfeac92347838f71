/*
 * Builds the rows that set this computer's records beside a backup's, matching the sections of
 * both lists by name and asking the section itself for its values.
 */
#include "records/backup_preview.h"

#include "records/backup_section.h"

namespace keystrel::records {
namespace {

// The section's repaired record as a value; null when it has none.
Json sectionValue(const QList<PlanSection>& sections, const QString& name) {
  for (const PlanSection& section : sections) {
    if (section.name != name || !section.text) continue;
    // Text that does not parse gives null too, just as a section without text does.
    return parseJsonText(*section.text).value_or(Json());
  }
  return Json();
}

}  // namespace

QList<PreviewRow> previewTable(const BackupSections& sections, const RestorePlan& plan,
                               const QList<PlanSection>& current) {
  QList<PreviewRow> rows;
  for (const BackupSection& section : sections.list) {
    if (!section.previewValues) continue;
    const QStringList now = section.previewValues(sectionValue(current, section.name));
    const QStringList file = section.previewValues(sectionValue(plan.sections, section.name));
    // value(i) gives an empty string past the end of a list, so a shorter one leaves blank cells.
    for (qsizetype i = 0; i < section.previewRows.size(); ++i)
      rows.append({section.previewRows.at(i), now.value(i), file.value(i)});
  }
  return rows;
}

}  // namespace keystrel::records
