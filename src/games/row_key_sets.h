#pragma once

#include <QStringList>

namespace keystrel::games {

// The key positions of the games by keyboard row, named as a US keyboard types them
// unshifted; a game turns them into the layout's characters before showing them.
namespace RowKeySets {
const QStringList& home();
const QStringList& top();
const QStringList& bottom();
// The home row without ";", then the top row, then the bottom row's letters (no g or h).
const QStringList& letters();
const QStringList& numbers();
}  // namespace RowKeySets

}  // namespace keystrel::games
