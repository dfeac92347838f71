#pragma once

#include <QDateTime>
#include <QString>

#include "records/json.h"
#include "records/stored_part.h"

namespace keystrel::sounds {

// The one switch for every sound of the interface, kept in the test settings record.
struct SoundSwitch {
  bool on = true;

  bool operator==(const SoundSwitch&) const = default;

  static QString storageKey();
  // The `sound` field of a stored settings record; anything but true or false reads as on.
  static SoundSwitch normalise(const records::Json& record);
  void writeInto(records::Json& record, const QDateTime& now) const;
};

// The sound switch as a screen follows and changes it.
using SoundSwitchValue = records::StoredPart<SoundSwitch>;

}  // namespace keystrel::sounds
