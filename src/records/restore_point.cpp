/*
 * Writes and reads the journal that lets an interrupted restore be undone. The writer stores the
 * earlier text of each restored key, or null where there was none, and the reader accepts only
 * that exact form. Both walk the same key list, so changing that list makes journals already on
 * disk unreadable.
 */
#include "records/restore_point.h"

#include <nlohmann/json.hpp>

#include "core/iso_date.h"
#include "core/random_source.h"
#include "records/json.h"
#include "records/storage_keys.h"

namespace keystrel::records {
namespace {

// The reader demands exactly these names, so they must match what restorePointText writes.
const char* const kFields[] = {"kind", "recordVersion", "operationId", "createdAt", "keys"};

}  // namespace

QString newOperationId(core::RandomSource& random) {
  QString id;
  id.reserve(32);
  // Each draw gives 32 bits, padded to eight digits so the length stays fixed: 255 becomes
  // 000000ff.
  for (int i = 0; i < 4; ++i)
    id += QStringLiteral("%1").arg(random.nextUInt32(), 8, 16, QLatin1Char('0'));
  return id;
}

QString restorePointText(const QString& operationId, const QDateTime& createdAt,
                         const QList<std::optional<QString>>& earlierTexts) {
  Json keys = Json::object();
  for (int i = 0; i < restoredKeys.size(); ++i) {
    const std::optional<QString>& text =
        i < earlierTexts.size() ? earlierTexts.at(i) : std::nullopt;
    // The record goes in as a JSON string, not as parsed JSON, so even a text that is not valid
    // JSON can be put back as it was.
    keys[restoredKeys.at(i).toStdString()] = text ? jsonFromText(*text) : Json(nullptr);
  }
  Json journal = Json::object();
  journal["kind"] = kRestorePointKind.toStdString();
  journal["recordVersion"] = 1;
  journal["operationId"] = operationId.toStdString();
  journal["createdAt"] = core::formatIsoDateTime(createdAt).toStdString();
  journal["keys"] = std::move(keys);
  return jsonText(journal);
}

std::optional<RestorePoint> readRestorePoint(const QString& text) {
  const std::optional<Json> parsed = parseJsonText(text);
  QStringList fields;
  for (const char* field : kFields)
    fields.append(QString::fromLatin1(field));
  // This must come before the lookups below: `journal` is const, and indexing a const JSON object
  // by a missing key is undefined behaviour.
  if (!parsed || !hasExactlyFields(*parsed, fields)) return std::nullopt;
  const Json& journal = *parsed;

  const Json& version = journal["recordVersion"];
  // The order of the tests matters, as each type check guards the read after it; get<double>()
  // throws on a value that is not a number.
  if (journal["kind"] != kRestorePointKind.toStdString() || !version.is_number() ||
      version.get<double>() != 1.0 || !isText(journal["operationId"]) ||
      textOf(journal["operationId"]).isEmpty() || !isDateText(journal["createdAt"]) ||
      !hasExactlyFields(journal["keys"], restoredKeys)) {
    return std::nullopt;
  }

  RestorePoint point{textOf(journal["operationId"]), textOf(journal["createdAt"]), {}};
  for (const QString& key : restoredKeys) {
    const Json& earlier = journal["keys"][key.toStdString()];
    if (earlier.is_null()) {
      point.earlierTexts.append(std::nullopt);
    } else if (earlier.is_string()) {
      point.earlierTexts.append(textOf(earlier));
    } else {
      // One bad entry refuses the whole journal, so an undo never works from part of the records.
      return std::nullopt;
    }
  }
  return point;
}

}  // namespace keystrel::records
