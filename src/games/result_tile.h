#pragma once

#include <QString>

namespace keystrel::games {

// One figure of a result panel: "Score" and "229".
struct ResultTile {
  QString label;
  QString value;

  bool operator==(const ResultTile&) const = default;
};

}  // namespace keystrel::games
