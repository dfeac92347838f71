#pragma once

#include <functional>
#include <optional>

#include <QDateTime>
#include <QString>

#include "records/json.h"
#include "typing/text_difficulty.h"

namespace keystrel::typing {

// The test's length and text, the practice aids every typing screen shows, and the switch
// for every sound of the interface.
struct TestSettings {
  int duration = 60;
  int customDuration = 300;  // where the Custom choice starts
  TextDifficulty textDifficulty = TextDifficulty::Mixed;
  bool showKeyboard = true;
  bool showHandGuide = true;
  bool colorKeys = true;
  bool sound = true;
  std::optional<QString> updatedAt;

  bool operator==(const TestSettings&) const = default;

  static QString storageKey();
  // Field by field: each takes the stored value when it obeys its rule, else its default.
  static TestSettings normalise(const records::Json& stored);
  records::Json toJson() const;
};

// What screen readers hear for the length button: "Test length, 1 minute, hard text. Change
// length and settings".
QString lengthButtonName(const TestSettings& settings);

// Lays the change over the settings, reads the result again by the same rules (a change
// that breaks a rule gives that field's default) and stamps the time of the change.
TestSettings updateSettings(const TestSettings& current,
                            const std::function<void(TestSettings&)>& change, const QDateTime& now);

}  // namespace keystrel::typing
