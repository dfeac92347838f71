#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "records/json.h"

namespace keystrel::records {

struct BackupSection;

// What a repair left out ("could not be read"), altered, or cut by a limit, under a label.
struct RepairAdjustment {
  QString label;
  int dropped = 0;
  int changed = 0;
  int cut = 0;
  // The most entries kept, when some were cut.
  int limit = 0;

  bool operator==(const RepairAdjustment&) const = default;
  bool isEmpty() const { return dropped == 0 && changed == 0 && cut == 0; }
};

// Everything the repair of a file's sections did.
struct RepairCounts {
  QList<RepairAdjustment> adjustments;
  // Results whose id came earlier in the file.
  int duplicates = 0;
  // Older results beyond the most a list keeps.
  int overCap = 0;

  bool operator==(const RepairCounts&) const = default;
};

// Whether a value is what the section holds: a list of results or an object.
bool hasSectionShape(const BackupSection& section, const Json& value);

// The section as a backup keeps it; `value` has the section's shape. When `counts` is given,
// what the repair did is added to it, an adjustment for each of the section's labels.
Json repairSection(const BackupSection& section, const Json& value, RepairCounts* counts);

// The section made from a stored record, as an export writes it: null when there is no text,
// or it is not JSON or not of the section's shape.
Json sectionOfRecord(const BackupSection& section, const std::optional<QString>& text);

// Whether a repaired section brings anything: results, or a record other than the default.
bool sectionHasContent(const BackupSection& section, const Json& repaired);

}  // namespace keystrel::records
