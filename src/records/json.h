#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace keystrel::records {

// Records keep their fields in the order they were written. Headers see only this
// declaration; a source file that works with JSON includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

// Parses a stored text; none for anything that is not JSON. Never throws.
std::optional<Json> parseJsonText(const QString& text);
// The same for a text from outside, where no object may hold more than `maxObjectFields`
// fields: looking a field up walks them all, so a hostile width would make every reader of
// the value slow beyond waiting for.
std::optional<Json> parseBoundedJsonText(const QString& text, int maxObjectFields);

// A stored text as JSON: null when there is none or it is not JSON.
Json storedJson(const std::optional<QString>& text);

// The compact text of a value, as records are stored.
QString jsonText(const Json& value);
// The text indented by two spaces, for a file a person may open.
QString indentedJsonText(const Json& value);

// Deep equality: the same scalars, lists element by element, objects with the same fields
// holding equal values, in any order.
bool sameJson(const Json& a, const Json& b);

// A finite number without a fraction: 60 and 60.0 are integers, 60.5 is not.
bool isInteger(const Json& value);
bool isFiniteNumber(const Json& value);
// An object with named fields: not a list, not null.
bool isPlainObject(const Json& value);
bool isText(const Json& value);
// An object with exactly these fields, no more and no fewer, in any order.
bool hasExactlyFields(const Json& value, const QStringList& names);
// Text that reads as an ISO 8601 date.
bool isDateText(const Json& value);

QString textOf(const Json& value);
// The object's field, or null when it has none or is not an object.
const Json& fieldOf(const Json& object, const std::string& field);
// The field when it holds true or false, else the fallback.
bool booleanOr(const Json& record, const char* field, bool fallback);
// Marks a settings record with the time of its last change.
void stampUpdatedAt(Json& record, const QDateTime& now);
Json jsonFromText(const QString& text);

}  // namespace keystrel::records
