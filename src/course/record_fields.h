#pragma once

#include <optional>

#include "records/json.h"

namespace keystrel::course {

// The field of an object, or null when it has none or is not an object.
const records::Json& fieldOf(const records::Json& object, const char* field);

// The field's value when it is a finite number; none when absent or anything else.
std::optional<double> numberField(const records::Json& object, const char* field);

// Whole numbers are written without a fraction, as counts read better that way.
records::Json numberJson(double value);

}  // namespace keystrel::course
