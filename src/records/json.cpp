#include "records/json.h"

#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/iso_date.h"
#include "records/surrogate_marks.h"

namespace keystrel::records {

namespace {

// Deeper than this is not a record: nothing that walks a value may run out of stack on it.
constexpr int kMaxDepth = 64;

}  // namespace

std::optional<Json> parseJsonText(const QString& text) {
  return parseBoundedJsonText(text, std::numeric_limits<int>::max());
}

std::optional<Json> parseBoundedJsonText(const QString& text, int maxObjectFields) {
  using Event = nlohmann::json::parse_event_t;
  const QByteArray utf8 = (mayHoldLoneSurrogates(text) ? markLoneSurrogates(text) : text).toUtf8();
  // nlohmann's parser keeps its own stack rather than recursing, so even the deepest text
  // is read safely; once past a limit, everything is dropped as it comes.
  bool beyondLimits = false;
  // Fields met so far in each object still open, by depth (lists hold a place too).
  std::array<int, kMaxDepth + 1> fields{};
  const Json::parser_callback_t limits = [&](int depth, Event event, Json&) {
    if (beyondLimits) return false;
    if (event == Event::object_start || event == Event::array_start) {
      if (depth >= kMaxDepth) {
        beyondLimits = true;
      } else {
        fields.at(static_cast<std::size_t>(depth) + 1) = 0;
      }
    } else if (event == Event::key) {
      if (++fields.at(static_cast<std::size_t>(depth)) > maxObjectFields) beyondLimits = true;
    }
    return !beyondLimits;
  };
  Json parsed = Json::parse(utf8.constBegin(), utf8.constEnd(), limits,
                            /*allow_exceptions=*/false);
  if (beyondLimits || parsed.is_discarded()) return std::nullopt;
  return parsed;
}

namespace {

QString dumped(const Json& value, int indent) {
  // Replacing broken UTF-8 rather than throwing: a record is never lost to one bad character.
  return escapedMarks(
      QString::fromStdString(value.dump(indent, ' ', false, Json::error_handler_t::replace)));
}

}  // namespace

QString jsonText(const Json& value) {
  return dumped(value, -1);
}

QString indentedJsonText(const Json& value) {
  return dumped(value, 2);
}

bool sameJson(const Json& a, const Json& b) {
  if (a.is_object() && b.is_object()) {
    if (a.size() != b.size()) return false;
    for (auto it = a.begin(); it != a.end(); ++it) {
      const auto other = b.find(it.key());
      if (other == b.end() || !sameJson(*it, *other)) return false;
    }
    return true;
  }
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!sameJson(a[i], b[i])) return false;
    }
    return true;
  }
  // Scalars: 60 and 60.0 are the same number, as they are once read.
  if (a.is_number() && b.is_number()) return a.get<double>() == b.get<double>();
  return a == b;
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

bool hasExactlyFields(const Json& value, const QStringList& names) {
  if (!value.is_object() || value.size() != static_cast<std::size_t>(names.size())) return false;
  for (const QString& name : names) {
    if (!value.contains(name.toStdString())) return false;
  }
  return true;
}

bool isDateText(const Json& value) {
  return value.is_string() && core::parseIsoDateTime(textOf(value)).has_value();
}

QString textOf(const Json& value) {
  return value.is_string() ? unmarkedText(QString::fromStdString(value.get<std::string>()))
                           : QString();
}

const Json& fieldOf(const Json& object, const std::string& field) {
  static const Json kNone;
  if (!object.is_object()) return kNone;
  const auto found = object.find(field);
  return found == object.end() ? kNone : *found;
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
