#pragma once

#include <QString>

#include "records/json.h"
#include "shell/theme_choice.h"

namespace keystrel::shell {

// The record `theme`, kept in the preference storage as the bare word of the choice.
struct ThemeRecord {
  static constexpr bool kStoredAsBareText = true;

  ThemeChoice choice = ThemeChoice::System;

  static QString storageKey();
  // Only the exact words count; anything else, or nothing, follows the system.
  static ThemeRecord normalise(const records::Json& stored);
  records::Json toJson() const;

  bool operator==(const ThemeRecord&) const = default;
};

}  // namespace keystrel::shell
