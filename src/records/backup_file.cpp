/*
 * Turns the stored records into the JSON text of a backup and makes the names its file can have.
 * The list of sections decides which records are read and under which name each is written.
 */
#include "records/backup_file.h"

#include <nlohmann/json.hpp>

#include "core/iso_date.h"
#include "records/backup_section.h"
#include "records/record_store.h"
#include "records/section_repair.h"

namespace keystrel::records {
namespace {

constexpr auto kExtension = QLatin1String(".json");

// The limit applies to the UTF-8 bytes with the line break included, not to characters. A text of
// 5242879 bytes just fits, and one byte more does not.
std::optional<QByteArray> withinLimit(const QString& text) {
  QByteArray bytes = text.toUtf8();
  bytes.append('\n');
  if (bytes.size() > kBackupSizeLimit) return std::nullopt;
  return bytes;
}

}  // namespace

QString backupFileName(const QDate& localDate) {
  return kBackupFormat + QLatin1Char('-') + localDate.toString(QStringLiteral("yyyy-MM-dd")) +
         kExtension;
}

QString numberedBackupName(const QString& name, int number) {
  // The extension is removed first so that the number lands before it: "a.json" with 2 gives "a
  // (2).json".
  const QString stem = name.endsWith(kExtension) ? name.chopped(kExtension.size()) : name;
  return QStringLiteral("%1 (%2)%3").arg(stem).arg(number).arg(kExtension);
}

std::optional<QByteArray> backupFileBytes(const BackupSections& sections, const RecordStore& store,
                                          const QDateTime& exportedAt, const QString& appVersion) {
  Json progress = Json::object();
  for (const BackupSection& section : sections.list)
    progress[section.name.toStdString()] =
        sectionOfRecord(section, store.readRecord(section.storageKey));
  Json file = Json::object();
  file["format"] = kBackupFormat.toStdString();
  file["formatVersion"] = kBackupFormatVersion;
  file["exportedAt"] = core::formatIsoDateTime(exportedAt).toStdString();
  file["appVersion"] = jsonFromText(appVersion);
  file["progress"] = std::move(progress);
  if (std::optional<QByteArray> indented = withinLimit(indentedJsonText(file))) return indented;
  return withinLimit(jsonText(file));
}

}  // namespace keystrel::records
