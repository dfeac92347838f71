#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringView>

namespace keystrel::games {

// One choice of a setting as the settings panel offers it, with the id it is stored under.
template <typename Value>
struct GameOption {
  Value value;
  QLatin1StringView id;  // empty for an option stored as a number
  QString name;
  QString description;
};

template <typename Value>
using GameOptions = QList<GameOption<Value>>;

// The option stored under the id; null for an unknown id.
template <typename Value>
const GameOption<Value>* optionWithId(const GameOptions<Value>& options, QStringView id) {
  for (const GameOption<Value>& option : options) {
    if (!option.id.isEmpty() && option.id == id) return &option;
  }
  return nullptr;
}

// The option of a value; null for a value no option has.
template <typename Value>
const GameOption<Value>* optionOf(const GameOptions<Value>& options, Value value) {
  for (const GameOption<Value>& option : options) {
    if (option.value == value) return &option;
  }
  return nullptr;
}

}  // namespace keystrel::games
