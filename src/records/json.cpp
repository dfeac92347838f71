#include "records/json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/iso_date.h"
#include "records/surrogate_marks.h"

namespace keystrel::records {

namespace {

// Deeper than this is not a record: nothing that walks a value may run out of stack on it.
constexpr int kMaxDepth = 64;

}  // namespace

std::optional<Json> parseJsonText(const QString& text) {
  const QByteArray utf8 = (mayHoldLoneSurrogates(text) ? markLoneSurrogates(text) : text).toUtf8();
  // nlohmann's parser keeps its own stack rather than recursing, so even the deepest text
  // is read safely; once past the limit, everything is dropped as it comes.
  bool tooDeep = false;
  const Json::parser_callback_t depthLimit =
      [&tooDeep](int depth, nlohmann::json::parse_event_t event, Json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        if (opens && depth >= kMaxDepth) tooDeep = true;
        return !tooDeep;
      };
  Json parsed = Json::parse(utf8.constBegin(), utf8.constEnd(), depthLimit,
                            /*allow_exceptions=*/false);
  if (tooDeep || parsed.is_discarded()) return std::nullopt;
  return parsed;
}

QString jsonText(const Json& value) {
  // Replacing broken UTF-8 rather than throwing: a record is never lost to one bad character.
  return escapedMarks(
      QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace)));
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
  return value.is_string() ? unmarkedText(QString::fromStdString(value.get<std::string>()))
                           : QString();
}

Json jsonFromText(const QString& text) {
  return Json(markedText(text).toStdString());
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
