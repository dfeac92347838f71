#pragma once

// Included by the sources that build or read backups, and by whoever lays out the table of
// sections from the records' owners; the rest of the program sees BackupSections declared.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include <QList>
#include <QString>
#include <QStringList>

#include "records/json.h"

namespace keystrel::records {

// One labelled count of what a section's repair left out or changed, compared between the
// section as the file holds it and as repaired.
struct RepairCountRule {
  enum class Kind {
    // Each field of an object field: one the repair removed is dropped, one it altered is
    // changed. A value that is not an object counts nothing.
    FieldByField,
    // One field: present in the file but gone after is dropped; present in both but
    // altered is changed.
    Presence,
    // A list field: how many entries fewer the repair kept.
    ListLength,
    // A list field whose entries are each repaired alone (as the only entry of an otherwise
    // empty record): one rejected is dropped, a kept one altered is changed, and those past
    // `keptEntries` kept are cut by the limit.
    EachEntry,
    // The record without `fields`: changed when it differs.
    Rest,
  };

  QString label{};
  Kind kind = Kind::Rest;
  // The field counted, or for Rest the fields left out of the comparison.
  std::vector<std::string> fields{};
  int keptEntries = 0;
};

// An entry of a result list as a backup keeps it.
struct BackupListEntry {
  Json copy;
  QString id;
  // Milliseconds since the epoch, to order the list newest first.
  qint64 when = 0;
};

// One section of a backup: the record of one storage key, read and repaired by its owner.
struct BackupSection {
  enum class Shape {
    // A list of results: invalid entries left out, later repeats of an id left out, newest
    // first, at most `keptEntries`.
    ResultList,
    // One object repaired by its owner.
    Object,
  };

  // Its field in the file ("typingHistory").
  QString name{};
  QString storageKey{};
  // Its name in lists ("Typing tests").
  QString title{};
  Shape shape = Shape::Object;

  // Object: the owner's normalising, cut to what a backup keeps. Given anything that is not
  // an object (null among them) it gives the record's default.
  std::function<Json(const Json&)> repair{};
  QList<RepairCountRule> counts{};

  // ResultList: the entry as kept, or none when it is not a valid one.
  std::function<std::optional<BackupListEntry>(const Json&)> readEntry{};
  int keptEntries = 0;

  // The rows this section adds to a restore's preview table, and their values for the
  // section as repaired (null when there is none), one for each row.
  QStringList previewRows{};
  std::function<QStringList(const Json&)> previewValues{};
};

// The sections of a backup, in the order of the file.
struct BackupSections {
  QList<BackupSection> list;
};

// The repair of a record whose owner does not read backups yet: an object is kept as it is,
// anything else is the empty object. The owner's own normalising repairs it when read.
Json keptAsRead(const Json& value);

}  // namespace keystrel::records
