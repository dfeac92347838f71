/*
 * Describes how the typing history and the test settings are kept in a backup. Each function fills
 * in a section and attaches a callback that brings stored data into the form to keep: history
 * entries are judged one at a time, while the settings are repaired as a whole.
 */
#include "typing/typing_backup_sections.h"

#include "core/iso_date.h"
#include "records/storage_keys.h"
#include "typing/test_history.h"
#include "typing/test_result.h"
#include "typing/test_settings.h"

namespace keystrel::typing {

using records::BackupSection;
using records::Json;

BackupSection historyBackupSection() {
  BackupSection section{.name = QStringLiteral("typingHistory"),
                        .storageKey = records::StorageKeys::history,
                        .title = QStringLiteral("Typing tests"),
                        .shape = BackupSection::Shape::ResultList};
  section.readEntry = [](const Json& entry) -> std::optional<records::BackupListEntry> {
    const std::optional<TestResult> result = TestResult::fromJson(entry);
    if (!result) return std::nullopt;
    // The result holds its date as text, so it is parsed here for the milliseconds the list entry
    // carries.
    const std::optional<QDateTime> when = core::parseIsoDateTime(result->date);
    if (!when) return std::nullopt;
    // A list of one goes through the history's own normalise, so the copy has the form the history
    // itself writes. front() needs that list to come back non-empty, so normalise has to keep
    // whatever fromJson accepts.
    const Json copy = TestHistory::normalise(Json::array({entry})).backupEntries().front();
    return records::BackupListEntry{copy, result->id, when->toMSecsSinceEpoch()};
  };
  section.keptEntries = TestHistory::kMaxResults;
  return section;
}

BackupSection settingsBackupSection() {
  BackupSection section{.name = QStringLiteral("testSettings"),
                        .storageKey = records::StorageKeys::settings,
                        .title = QStringLiteral("Test settings")};
  section.repair = [](const Json& value) {
    Json settings = TestSettings::normalise(value).toJson();
    // normalise carries a stored time over, so it is taken out here; erasing a key that is absent
    // does nothing.
    settings.erase("updatedAt");
    return settings;
  };
  section.counts = {{.label = QStringLiteral("Test settings"),
                     .kind = records::RepairCountRule::Kind::Rest,
                     .fields = {}}};
  return section;
}

}  // namespace keystrel::typing
