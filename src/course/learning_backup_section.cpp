/*
 * Describes the learning record to the backup code: where it is stored, how to repair it, and
 * which of its fields are counted under which label. The repair uses the record's own reading and
 * writing code, so a backup and the live store accept the same data.
 */
#include "course/learning_backup_section.h"

#include "course/learning_record.h"
#include "records/storage_keys.h"

namespace keystrel::course {

using Kind = records::RepairCountRule::Kind;

records::BackupSection learningBackupSection() {
  records::BackupSection section{.name = QStringLiteral("learning"),
                                 .storageKey = records::StorageKeys::progress,
                                 .title = QStringLiteral("Lessons and key accuracy")};
  // Reading and writing back drops fields the record does not know and sets the current version; a
  // value that is not an object comes out as an empty record.
  section.repair = [](const records::Json& value) {
    return LearningRecord::normalise(value).toJson();
  };
  // The field names must match the keys LearningRecord::toJson writes. The last rule lists the
  // fields the other rules name, so a field given its own rule belongs there too.
  section.counts = {
      {.label = QStringLiteral("Lessons"), .kind = Kind::FieldByField, .fields = {"lessons"}},
      {.label = QStringLiteral("Key statistics"),
       .kind = Kind::FieldByField,
       .fields = {"keyStats"}},
      {.label = QStringLiteral("Lesson in progress"),
       .kind = Kind::Presence,
       .fields = {"checkpoint"}},
      {.label = QStringLiteral("Achievements"),
       .kind = Kind::ListLength,
       .fields = {"achievements"}},
      {.label = QStringLiteral("Lessons and key accuracy record"),
       .kind = Kind::Rest,
       .fields = {"lessons", "keyStats", "checkpoint", "achievements"}},
  };
  return section;
}

}  // namespace keystrel::course
