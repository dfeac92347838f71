#pragma once

#include "games/result_tile.h"
#include "shell/ui/card.h"

namespace keystrel::games::ui {

// A figure of a finished round or flight on a card, its name over its value; both games'
// results are laid out from these.
class ResultTileCard : public shell::ui::CardWidget {
  Q_OBJECT

 public:
  ResultTileCard(const shell::ui::Palette& palette, const ResultTile& tile,
                 QWidget* parent = nullptr);

  const ResultTile& tile() const { return m_tile; }

 private:
  ResultTile m_tile;
};

}  // namespace keystrel::games::ui
