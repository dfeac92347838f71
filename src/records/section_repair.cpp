/*
 * Brings a section into the form a backup keeps and counts what that took. Result lists are
 * repaired here entry by entry, while object sections go whole through the section's own `repair`
 * and are then compared with the file's value, one rule at a time. Stored records take the same
 * path without counts, so they can be compared with sections from a file. Counting does not alter
 * the repaired value.
 */
#include "records/section_repair.h"

#include <algorithm>

#include <QSet>

#include "records/backup_section.h"

namespace keystrel::records {
namespace {

using Rule = RepairCountRule;

RepairAdjustment labelled(const QString& label) {
  RepairAdjustment adjustment;
  adjustment.label = label;
  return adjustment;
}

// Compares one object field member by member. If the file has a=1, b=2, c=3 and the repair gives
// a=1, b=5, then one is dropped and one changed. Members the repair adds are not counted, as the
// loop walks only those of the file.
RepairAdjustment countFields(const Rule& rule, const Json& file, const Json& repaired) {
  RepairAdjustment adjustment = labelled(rule.label);
  const Json& before = fieldOf(file, rule.fields.front());
  if (!before.is_object()) return adjustment;
  const Json& after = fieldOf(repaired, rule.fields.front());
  for (auto it = before.begin(); it != before.end(); ++it) {
    if (!after.is_object() || !after.contains(it.key())) {
      ++adjustment.dropped;
    } else if (!sameJson(*it, fieldOf(after, it.key()))) {
      ++adjustment.changed;
    }
  }
  return adjustment;
}

RepairAdjustment countPresence(const Rule& rule, const Json& file, const Json& repaired) {
  RepairAdjustment adjustment = labelled(rule.label);
  const Json& before = fieldOf(file, rule.fields.front());
  const Json& after = fieldOf(repaired, rule.fields.front());
  // Nothing in the file means nothing was lost, even where the repair filled in a default.
  if (before.is_null()) return adjustment;
  if (after.is_null()) {
    adjustment.dropped = 1;
  } else if (!sameJson(before, after)) {
    adjustment.changed = 1;
  }
  return adjustment;
}

RepairAdjustment countListLength(const Rule& rule, const Json& file, const Json& repaired) {
  RepairAdjustment adjustment = labelled(rule.label);
  const Json& before = fieldOf(file, rule.fields.front());
  if (!before.is_array()) return adjustment;
  const Json& after = fieldOf(repaired, rule.fields.front());
  const std::size_t kept = after.is_array() ? after.size() : 0;
  // The sizes are unsigned, so they are compared before subtracting; otherwise a list that grew
  // would wrap round to a huge number. Seven entries repaired to five give two dropped.
  adjustment.dropped = before.size() > kept ? static_cast<int>(before.size() - kept) : 0;
  return adjustment;
}

// Repairs each entry alone, because the repaired list cannot show whether a missing entry was
// unreadable or beyond the limit. With a limit of 2 and the entries good, unreadable, good, good,
// it counts one dropped and one cut. The section's `repair` must therefore cope with a record
// holding just this field.
RepairAdjustment countEachEntry(const Rule& rule, const BackupSection& section, const Json& file) {
  RepairAdjustment adjustment = labelled(rule.label);
  adjustment.limit = rule.keptEntries;
  const std::string& field = rule.fields.front();
  const Json& before = fieldOf(file, field);
  if (!before.is_array()) return adjustment;
  int kept = 0;
  for (const Json& entry : before) {
    Json alone = Json::object();
    alone[field] = Json::array({entry});
    // Held in a variable because the reference taken from it next must not outlive it.
    const Json repairedAlone = section.repair(alone);
    const Json& repaired = fieldOf(repairedAlone, field);
    if (!repaired.is_array() || repaired.size() != 1) {
      ++adjustment.dropped;
    } else if (kept >= rule.keptEntries) {
      ++adjustment.cut;
    } else {
      ++kept;
      // Only entries within the limit can count as changed; one that is cut counts as cut alone.
      if (!sameJson(repaired.front(), entry)) ++adjustment.changed;
    }
  }
  return adjustment;
}

// Works on a copy, and treats anything but an object as an empty one, so both sides of a
// comparison can be handled alike.
Json without(const Json& object, const std::vector<std::string>& fields) {
  Json rest = object.is_object() ? object : Json::object();
  for (const std::string& field : fields)
    rest.erase(field);
  return rest;
}

RepairAdjustment countRest(const Rule& rule, const Json& file, const Json& repaired) {
  RepairAdjustment adjustment = labelled(rule.label);
  // Leaves out the rule's listed fields and counts one change at most, however many of the
  // remaining fields differ.
  if (!sameJson(without(file, rule.fields), without(repaired, rule.fields))) adjustment.changed = 1;
  return adjustment;
}

RepairAdjustment count(const Rule& rule, const BackupSection& section, const Json& file,
                       const Json& repaired) {
  switch (rule.kind) {
    case Rule::Kind::FieldByField:
      return countFields(rule, file, repaired);
    case Rule::Kind::Presence:
      return countPresence(rule, file, repaired);
    case Rule::Kind::ListLength:
      return countListLength(rule, file, repaired);
    case Rule::Kind::EachEntry:
      return countEachEntry(rule, section, file);
    case Rule::Kind::Rest:
      return countRest(rule, file, repaired);
  }
  return labelled(rule.label);
}

// The order of the steps decides the counts: unreadable entries go first, then repeated ids, then
// the oldest beyond the cap. Of entries sharing an id the first readable one wins, as an
// unreadable entry never claims its id. With a cap of 2, five entries of which one is unreadable
// and one a repeat leave three, so one is over the cap and the two newest stay.
Json repairResultList(const BackupSection& section, const Json& list, RepairCounts* counts) {
  RepairAdjustment adjustment = labelled(section.title);
  QSet<QString> seen;
  std::vector<BackupListEntry> kept;
  int duplicates = 0;
  for (const Json& entry : list) {
    std::optional<BackupListEntry> read = section.readEntry(entry);
    if (!read) {
      ++adjustment.dropped;
      continue;
    }
    if (seen.contains(read->id)) {
      ++duplicates;
      continue;
    }
    seen.insert(read->id);
    // Counted before the cap applies, so an entry can count as changed and still be left out as
    // too old. It must also precede the move below, which empties `read`.
    if (counts && !sameJson(read->copy, entry)) ++adjustment.changed;
    kept.push_back(std::move(*read));
  }
  // Newest first, so that the cap cuts the oldest. The stable sort keeps entries with equal times
  // in file order.
  std::stable_sort(
      kept.begin(), kept.end(),
      [](const BackupListEntry& a, const BackupListEntry& b) { return a.when > b.when; });
  // A negative limit would become a huge unsigned number and keep everything; raised to 0, it
  // keeps nothing.
  const std::size_t cap = static_cast<std::size_t>(std::max(section.keptEntries, 0));
  const int overCap = kept.size() > cap ? static_cast<int>(kept.size() - cap) : 0;
  Json repaired = Json::array();
  for (std::size_t i = 0; i < std::min(kept.size(), cap); ++i)
    repaired.push_back(std::move(kept[i].copy));
  if (counts) {
    counts->adjustments.append(adjustment);
    counts->duplicates += duplicates;
    counts->overCap += overCap;
  }
  return repaired;
}

}  // namespace

Json keptAsRead(const Json& value) {
  return value.is_object() ? value : Json::object();
}

bool hasSectionShape(const BackupSection& section, const Json& value) {
  return section.shape == BackupSection::Shape::ResultList ? value.is_array() : value.is_object();
}

Json repairSection(const BackupSection& section, const Json& value, RepairCounts* counts) {
  // The wrong shape gives null rather than an empty section, which planSection turns into no text
  // at all.
  if (!hasSectionShape(section, value)) return Json();
  if (section.shape == BackupSection::Shape::ResultList) {
    return repairResultList(section, value, counts);
  }
  Json repaired = section.repair(value);
  if (counts) {
    // Each rule adds its adjustment even when it found nothing, so the list follows the order of
    // the rules.
    for (const Rule& rule : section.counts)
      counts->adjustments.append(count(rule, section, value, repaired));
  }
  return repaired;
}

Json sectionOfRecord(const BackupSection& section, const std::optional<QString>& text) {
  return repairSection(section, storedJson(text), nullptr);
}

bool sectionHasContent(const BackupSection& section, const Json& repaired) {
  if (repaired.is_null()) return false;
  if (section.shape == BackupSection::Shape::ResultList) {
    return repaired.is_array() && !repaired.empty();
  }
  // Repairing null gives the default record to compare with, so a section's `repair` must accept
  // null although repairSection never passes it one.
  return !sameJson(repaired, section.repair(Json()));
}

}  // namespace keystrel::records
