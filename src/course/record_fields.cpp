/*
 * Reads single fields out of JSON that may not have the expected shape and turns numbers back into
 * JSON. A missing field, a parent that is not an object and a value of the wrong type all come out
 * as absent.
 */
#include "course/record_fields.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace keystrel::course {
namespace {

// Beyond this a double no longer holds every whole number.
constexpr double kLargestExactWhole = 9007199254740992.0;

}  // namespace

const records::Json& fieldOf(const records::Json& object, const char* field) {
  // Static because callers receive a reference, so the null has to outlive this call.
  static const records::Json kMissing;
  if (!object.is_object()) return kMissing;
  const auto found = object.find(field);
  return found == object.end() ? kMissing : *found;
}

std::optional<double> numberField(const records::Json& object, const char* field) {
  const records::Json& value = fieldOf(object, field);
  if (!records::isFiniteNumber(value)) return std::nullopt;
  return value.get<double>();
}

records::Json numberJson(double value) {
  // Infinity fails the bound and NaN the equality, so neither reaches the integer cast; 3.0
  // becomes 3, while 2.5 stays a double.
  if (std::trunc(value) == value && std::abs(value) <= kLargestExactWhole)
    return static_cast<qint64>(value);
  return value;
}

}  // namespace keystrel::course
