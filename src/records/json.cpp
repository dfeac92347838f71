#include "records/json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/iso_date.h"

namespace keystrel::records {

std::optional<Json> parseJsonText(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  Json parsed =
      Json::parse(utf8.constBegin(), utf8.constEnd(), nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

QString jsonText(const Json& value) {
  // Replacing broken UTF-8 rather than throwing: a record is never lost to one bad character.
  return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

bool isFiniteNumber(const Json& value) {
  return value.is_number() && std::isfinite(value.get<double>());
}

bool isInteger(const Json& value) {
  if (value.is_number_integer()) return true;
  if (!value.is_number_float()) return false;
  const double number = value.get<double>();
  return std::isfinite(number) && std::trunc(number) == number;
}

bool isPlainObject(const Json& value) {
  return value.is_object();
}

bool isText(const Json& value) {
  return value.is_string();
}

bool isDateText(const Json& value) {
  return value.is_string() && core::parseIsoDateTime(textOf(value)).has_value();
}

QString textOf(const Json& value) {
  return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

Json jsonFromText(const QString& text) {
  return Json(text.toStdString());
}

Json storedJson(const std::optional<QString>& text) {
  return text ? parseJsonText(*text).value_or(Json()) : Json();
}

bool booleanOr(const Json& record, const char* field, bool fallback) {
  return record.contains(field) && record[field].is_boolean() ? record[field].get<bool>()
                                                              : fallback;
}

void stampUpdatedAt(Json& record, const QDateTime& now) {
  record["updatedAt"] = jsonFromText(core::formatIsoDateTime(now));
}

}  // namespace keystrel::records
