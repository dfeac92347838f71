/*
 * Turns the bytes of a chosen file into a restore plan, or into the reason it was refused. The
 * checks go from size, UTF-8 and blank text to JSON, format, envelope and the shape of the
 * sections, and the first to fail decides the answer. Repair starts only once they have passed, so
 * planOf relies on the date being readable and the sections being present. A plan left without
 * content is refused as well.
 */
#include "records/backup_reading.h"

#include <nlohmann/json.hpp>

#include <QRegularExpression>
#include <QStringDecoder>

#include "core/iso_date.h"
#include "records/backup_file.h"
#include "records/backup_section.h"
#include "records/chosen_file.h"

namespace keystrel::records {
namespace {

// A file must have all of these fields and no others, so adding one here makes files without it
// Malformed.
const QStringList kEnvelopeFields{QStringLiteral("format"), QStringLiteral("formatVersion"),
                                  QStringLiteral("exportedAt"), QStringLiteral("appVersion"),
                                  QStringLiteral("progress")};

std::optional<QString> utf8Text(const QByteArray& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  QString text = decoder(bytes);
  // The error flag is set by the decoding itself, so it is read after the text is converted.
  if (decoder.hasError()) return std::nullopt;
  return text;
}

// Minutes at least, seconds with any fraction optional, and always a zone.
std::optional<QDateTime> exportMoment(const Json& value) {
  static const QRegularExpression kPattern(QStringLiteral(
      R"(^(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(?::\d{2})?)(?:\.(\d+))?(Z|[+-]\d{2}:\d{2})$)"));
  if (!value.is_string()) return std::nullopt;
  const QRegularExpressionMatch match = kPattern.match(textOf(value));
  if (!match.hasMatch()) return std::nullopt;
  // Digits past the milliseconds change nothing the date reader keeps.
  QString reduced = match.captured(1);
  // "2024-05-01T10:20:30.123456Z" becomes "2024-05-01T10:20:30.123Z": the fraction is cut, not
  // rounded.
  if (match.hasCaptured(2)) reduced += QLatin1Char('.') + match.captured(2).left(3);
  return core::parseIsoDateTime(reduced + match.captured(3));
}

// 1 and 1.0 both pass; the text "1" does not.
bool isExactlyOne(const Json& value) {
  return value.is_number() && value.get<double>() == 1.0;
}

QStringList sectionNames(const BackupSections& sections) {
  QStringList names;
  for (const BackupSection& section : sections.list)
    names.append(section.name);
  return names;
}

// The envelope's own checks, after the format is known to be ours.
std::optional<BackupRefusal> envelopeRefusal(const Json& file, const BackupSections& sections) {
  // This comes before the fields are compared, so a file of a later format is reported as newer
  // even when its fields differ. A fraction such as 1.5 is not a whole number and ends as
  // Malformed.
  const Json& version = fieldOf(file, "formatVersion");
  if (isInteger(version) && version.get<double>() > kBackupFormatVersion) {
    return BackupRefusal::NewerVersion;
  }
  if (!isExactlyOne(version) || !hasExactlyFields(file, kEnvelopeFields)) {
    return BackupRefusal::Malformed;
  }
  if (!exportMoment(fieldOf(file, "exportedAt")) || !fieldOf(file, "appVersion").is_string() ||
      !hasExactlyFields(fieldOf(file, "progress"), sectionNames(sections))) {
    return BackupRefusal::Malformed;
  }
  for (const BackupSection& section : sections.list) {
    const Json& value = fieldOf(fieldOf(file, "progress"), section.name.toStdString());
    // A section may be null, meaning it has no record, but its field must still be there.
    if (!value.is_null() && !hasSectionShape(section, value)) return BackupRefusal::Malformed;
  }
  return std::nullopt;
}

RestorePlan planOf(const Json& file, const BackupSections& sections) {
  RestorePlan plan;
  plan.exportedAt = *exportMoment(fieldOf(file, "exportedAt"));
  plan.appVersion = textOf(fieldOf(file, "appVersion"));
  // The same counts go through the repair of every section that is not null, so the totals cover
  // the whole file.
  RepairCounts counts;
  for (const BackupSection& section : sections.list) {
    const Json& value = fieldOf(fieldOf(file, "progress"), section.name.toStdString());
    const Json repaired = value.is_null() ? Json() : repairSection(section, value, &counts);
    plan.sections.append(planSection(section, repaired));
  }
  plan.counts.duplicates = counts.duplicates;
  plan.counts.overCap = counts.overCap;
  for (const RepairAdjustment& adjustment : counts.adjustments) {
    if (!adjustment.isEmpty()) plan.counts.adjustments.append(adjustment);
  }
  return plan;
}

}  // namespace

BackupReading readBackupFile(ChosenFile& file, const BackupSections& sections) {
  const ChosenFileBytes read = file.readAtMost(kBackupSizeLimit);
  switch (read.outcome) {
    case ChosenFileBytes::Outcome::TooLarge:
      return BackupRefusal::TooLarge;
    case ChosenFileBytes::Outcome::Unreadable:
      return BackupRefusal::Unreadable;
    case ChosenFileBytes::Outcome::Read:
      break;
  }
  return checkBackupBytes(read.bytes, sections);
}

BackupReading checkBackupBytes(const QByteArray& bytes, const BackupSections& sections) {
  // Bytes can arrive here without passing through readAtMost, so the limit is checked again;
  // exactly the limit is accepted.
  if (bytes.size() > kBackupSizeLimit) return BackupRefusal::TooLarge;
  const std::optional<QString> text = utf8Text(bytes);
  if (!text) return BackupRefusal::Unreadable;
  if (text->trimmed().isEmpty()) return BackupRefusal::Empty;
  // Text nested too deeply or with too many fields in one object gives no value either, and so is
  // reported as NotJson.
  const std::optional<Json> parsed = parseBoundedJsonText(*text, kMaxBackupObjectFields);
  if (!parsed) return BackupRefusal::NotJson;
  const Json& file = *parsed;
  // JSON that is not an object, such as a list, gives null here and ends as OtherFormat.
  const Json& format = fieldOf(file, "format");
  if (format.is_string() && textOf(format) == kWebsiteExportFormat) {
    return BackupRefusal::WebsiteExport;
  }
  if (!format.is_string() || textOf(format) != kBackupFormat) return BackupRefusal::OtherFormat;
  if (const std::optional<BackupRefusal> refusal = envelopeRefusal(file, sections)) return *refusal;
  RestorePlan plan = planOf(file, sections);
  if (!plan.hasContent()) return BackupRefusal::NothingToRestore;
  return plan;
}

}  // namespace keystrel::records
