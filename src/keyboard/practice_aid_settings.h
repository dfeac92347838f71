#pragma once

#include <QDateTime>
#include <QString>

#include "records/json.h"
#include "records/stored_part.h"

namespace keystrel::keyboard {

// The practice aids every typing screen shows: the fields of the test settings record that
// the keyboard, the hands and the finger guide follow.
struct PracticeAidSettings {
  bool showKeyboard = true;
  bool showHandGuide = true;
  bool colorKeys = true;

  bool operator==(const PracticeAidSettings&) const = default;

  static QString storageKey();
  // The three flags of a stored settings record; each one that is not true or false reads as
  // its default.
  static PracticeAidSettings normalise(const records::Json& record);
  void writeInto(records::Json& record, const QDateTime& now) const;
};

// The practice aids as a screen follows and changes it.
using PracticeAidSettingsValue = records::StoredPart<PracticeAidSettings>;

}  // namespace keystrel::keyboard
