/*
 * Describes a restore as sections that can be compared with what is stored here. File values and
 * stored records both become a PlanSection through planSection, the stored ones after the same
 * repair, so the two sides match up by storage key. A plan keeps the order of the file, and
 * values() puts its texts into the order of the restored keys.
 */
#include "records/restore_plan.h"

#include <algorithm>

#include "records/backup_section.h"
#include "records/record_store.h"
#include "records/storage_keys.h"

namespace keystrel::records {

QList<std::optional<QString>> RestorePlan::values() const {
  QList<std::optional<QString>> texts;
  for (const QString& key : restoredKeys) {
    // Looks up by key because the file's order may differ. A plan with only settings gives five
    // entries: four none, then the settings text, as settings come last in the restored keys.
    const auto section = std::find_if(sections.cbegin(), sections.cend(),
                                      [&key](const PlanSection& s) { return s.storageKey == key; });
    texts.append(section == sections.cend() ? std::nullopt : section->text);
  }
  return texts;
}

bool RestorePlan::hasContent() const {
  return std::any_of(sections.cbegin(), sections.cend(),
                     [](const PlanSection& section) { return section.hasContent; });
}

PlanSection planSection(const BackupSection& section, const Json& repaired) {
  PlanSection made{section.name, section.title, section.storageKey, std::nullopt, false};
  // Null leaves the text none, which deletes the record. An empty result list still gets a text
  // but has no content, so it replaces the record.
  if (!repaired.is_null()) {
    made.text = jsonText(repaired);
    made.hasContent = sectionHasContent(section, repaired);
  }
  return made;
}

QList<PlanSection> currentSections(const BackupSections& sections, const RecordStore& store) {
  QList<PlanSection> current;
  for (const BackupSection& section : sections.list)
    current.append(
        planSection(section, sectionOfRecord(section, store.readRecord(section.storageKey))));
  return current;
}

bool hasProgress(const RecordStore& store) {
  // Only the presence of a text counts here, so a record that cannot be parsed or holds just
  // defaults still counts as progress.
  return std::any_of(restoredKeys.cbegin(), restoredKeys.cend(),
                     [&store](const QString& key) { return store.readRecord(key).has_value(); });
}

QStringList removedByRestore(const RestorePlan& plan, const QList<PlanSection>& current) {
  QStringList removed;
  for (const PlanSection& here : current) {
    const auto inFile =
        std::find_if(plan.sections.cbegin(), plan.sections.cend(),
                     [&here](const PlanSection& s) { return s.storageKey == here.storageKey; });
    // A section the file holds, even with nothing in it, is replaced rather than removed.
    if (here.hasContent && (inFile == plan.sections.cend() || !inFile->text)) {
      removed.append(here.title);
    }
  }
  return removed;
}

}  // namespace keystrel::records
